/*
 * Data types that describe themselves to a serializer: Fields hands a visitor each member with its
 * name, and kTypeName gives the record's own name. One Fields template serves both writing and
 * reading, and its order is the order of the written elements. The Filled functions build values
 * that are easily damaged on the way through text, for tests that compare the record before and
 * after.
 */
#pragma once

// Records shared by the serializer tests: one of every field kind, and a small polymorphic
// family.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rh::test {

// The gap before 7 tells an enum stored by value from one stored by position, which would give 2
// for Blue.
enum class Colour : std::int32_t { Red = 0, Green = 1, Blue = 7 };
// Huge does not fit in 32 bits, so a path that narrows enums to int32 would lose it.
enum class Wide : std::int64_t { Small = -3, Huge = 5'000'000'000 };

struct PointData {
    static constexpr const char* kTypeName = "PointData";
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::string Label;

    // Not const: a reading visitor assigns through the same references that a writing one reads.
    template <class V>
    void Fields(V& v) {
        v("X", X);
        v("Y", Y);
        v("Label", Label);
    }
    bool operator==(const PointData&) const = default;
};

// A new field kind needs a member, a line in Fields and a non-default value in FilledEveryKind.
// Without that value, a member forgotten in Fields would still compare equal after a round trip.
struct EveryKindData {
    static constexpr const char* kTypeName = "EveryKindData";
    bool Flag = false;
    std::int32_t Count = 0;
    std::int64_t Big = 0;
    float Ratio = 0.0f;
    double Precise = 0.0;
    std::string Name;
    Colour Tint = Colour::Red;
    Wide Span = Wide::Small;
    PointData Origin;
    // std::vector<bool> packs its bits and has no bool& to an element, so code that walks the
    // other lists by reference does not fit it.
    std::vector<bool> Flags;
    std::vector<std::int32_t> Counts;
    std::vector<std::int64_t> Bigs;
    std::vector<float> Ratios;
    std::vector<double> Precises;
    std::vector<std::string> Names;
    std::vector<Colour> Tints;
    std::vector<PointData> Points;

    template <class V>
    void Fields(V& v) {
        v("Flag", Flag);
        v("Count", Count);
        v("Big", Big);
        v("Ratio", Ratio);
        v("Precise", Precise);
        v("Name", Name);
        v("Tint", Tint);
        v("Span", Span);
        v("Origin", Origin);
        v("Flags", Flags);
        v("Counts", Counts);
        v("Bigs", Bigs);
        v("Ratios", Ratios);
        v("Precises", Precises);
        v("Names", Names);
        v("Tints", Tints);
        v("Points", Points);
    }
    bool operator==(const EveryKindData&) const = default;
};

// A record whose constructor gives non-zero defaults, to see that missing input keeps them.
struct DefaultsData {
    static constexpr const char* kTypeName = "DefaultsData";
    std::int32_t Version = 3;
    float SoundVolume = 0.75f;
    std::string Language = "en";
    // Not empty on purpose: a reader that appended to the list instead of replacing it would leave
    // 1 and 2 in front.
    std::vector<std::int32_t> Slots{1, 2};

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("SoundVolume", SoundVolume);
        v("Language", Language);
        v("Slots", Slots);
    }
};

inline EveryKindData FilledEveryKind() {
    EveryKindData d;
    d.Flag = true;
    // The lowest int32 is built by subtraction because 2147483648 alone does not fit an int; the
    // lowest int64 in Bigs is made the same way.
    d.Count = -2147483647 - 1;
    d.Big = 9'007'199'254'740'993;  // not exact in a double: the integer path must be used
    d.Ratio = 0.1f;
    d.Precise = 1.0 / 3.0;
    d.Name = "Ünïcode <&> \"quoted\" 'x' \t tab";
    d.Tint = Colour::Blue;
    d.Span = Wide::Huge;
    d.Origin = {4, -5, "origin"};
    d.Flags = {true, false, true};
    d.Counts = {0, 2147483647, -1};
    d.Bigs = {-9'223'372'036'854'775'807 - 1, 9'223'372'036'854'775'807};
    // Negative zero, the largest float and the smallest subnormal one. Since -0.0f == 0.0f,
    // operator== cannot see a lost sign and a test has to check it separately.
    d.Ratios = {1.5f, -0.0f, 3.4028235e38f, 1e-45f};
    d.Precises = {2.718281828459045, -1e-300};
    // XML parsers turn a raw CR LF into a single LF, so the carriage return survives only if it is
    // written escaped. The empty item must still count as an item.
    d.Names = {"a", "", "  spaced  ", "line\nbreak\r\nend"};
    d.Tints = {Colour::Green, Colour::Red};
    d.Points = {{1, 2, "p"}, {3, 4, ""}};
    return d;
}

// Dictionaries (insertion-ordered text → value pairs) and optional fields.
struct LedgerData {
    static constexpr const char* kTypeName = "LedgerData";
    // A vector of pairs keeps the insertion order but does not stop a key from appearing twice;
    // that check is left to the serializer.
    std::vector<std::pair<std::string, std::int32_t>> Counts;
    std::vector<std::pair<std::string, PointData>> Places;
    std::vector<std::pair<std::string, std::vector<std::string>>> Groups;
    // Three states have to stay apart: no list, an empty list and a filled one.
    std::optional<std::vector<std::string>> Redrawn;
    std::optional<std::int32_t> Limit;

    template <class V>
    void Fields(V& v) {
        v("Counts", Counts);
        v("Places", Places);
        v("Groups", Groups);
        v("Redrawn", Redrawn);
        v("Limit", Limit);
    }
    bool operator==(const LedgerData&) const = default;
};

inline LedgerData FilledLedger() {
    LedgerData d;
    // Not sorted by key: the order written is the order kept.
    d.Counts = {{"Wood", 3}, {"Stone", 0}, {"Gold", -2147483647 - 1}, {"", 7}, {"Ünï <&>\" '\n", 1}};
    d.Places = {{"b", {1, 2, "x"}}, {"a", {3, 4, ""}}};
    d.Groups = {{"empty", {}}, {"two", {"p", ""}}};
    d.Redrawn = std::vector<std::string>{};  // an empty list is not "nothing"
    d.Limit = std::nullopt;
    return d;
}

// A polymorphic family: commands kept by the undo stack, held through their base.
struct CommandData {
    static constexpr const char* kTypeName = "CommandData";
    // Commands are deleted through unique_ptr<CommandData>, which needs a virtual destructor to
    // destroy the derived members.
    virtual ~CommandData() = default;
    std::int32_t ElementId = -1;

    // A member template cannot be virtual. Called through a CommandData reference, this visits
    // ElementId alone, so a visitor must find the real type before it calls Fields.
    template <class V>
    void Fields(V& v) {
        v("ElementId", ElementId);
    }
};

struct HarvestCommandData : CommandData {
    static constexpr const char* kTypeName = "HarvestCommandData";
    std::string Resource;

    template <class V>
    void Fields(V& v) {
        // The base fields go first; without this call ElementId would be dropped silently.
        CommandData::Fields(v);
        v("Resource", Resource);
    }
};

struct BuildCommandData : CommandData {
    static constexpr const char* kTypeName = "BuildCommandData";
    std::vector<PointData> Cells;
    std::unique_ptr<CommandData> Follow;  // a chain: recursion driven by the input

    template <class V>
    void Fields(V& v) {
        CommandData::Fields(v);
        v("Cells", Cells);
        v("Follow", Follow);
    }
};

// The unique_ptr members make this record move-only. It has no operator==, as a defaulted one
// would compare addresses and not commands.
struct StackData {
    static constexpr const char* kTypeName = "StackData";
    std::int32_t Version = 1;
    std::vector<std::unique_ptr<CommandData>> Commands;
    std::unique_ptr<CommandData> Current;

    template <class V>
    void Fields(V& v) {
        v("Version", Version);
        v("Commands", Commands);
        v("Current", Current);
    }
};

}  // namespace rh::test
