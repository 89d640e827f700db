/*
 * Checks the conversion of records to JSON text and back, including the faults that must be
 * reported. ToJson walks a record's fields in declaration order, and FromJson starts from a
 * default record and fills in the members it finds. A record held through a base pointer carries
 * its type name in "$type", which a RecordTypes registry resolves, so the types must be registered
 * before either direction is used. Faults raise RecordFormatError, whose message gives the path to
 * the value, such as /Commands/0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/storage/JsonRecordSerializer.h"
#include "platform/storage/RecordTypes.h"
#include "platform/storage/TestRecords.h"

namespace rh {
namespace {

using test::BuildCommandData;
using test::CommandData;
using test::DefaultsData;
using test::EveryKindData;
using test::HarvestCommandData;
using test::LedgerData;
using test::PointData;
using test::StackData;

// Each test builds its own registry: the global one belongs to the game.
RecordTypes CommandTypes() {
    // Each registration pairs a concrete record with the base it is held through. StackData is
    // left out on purpose: a later case expects its name to be unknown here.
    RecordTypes types;
    types.Register<HarvestCommandData, CommandData>();
    types.Register<BuildCommandData, CommandData>();
    types.Register<BuildCommandData, CommandData>();  // again: harmless
    return types;
}

// Returns the error message for a text read as StackData. The "(accepted)" result matches none of
// the expected messages, so input that is wrongly accepted fails the caller's check; other
// exception types pass through and fail the test.
std::string ErrorOf(const std::string& json, const RecordTypes& types) {
    try {
        JsonRecordSerializer::FromJson<StackData>(json, types);
    } catch (const RecordFormatError& error) {
        return error.what();
    }
    return "(accepted)";
}

TEST(JsonRecordSerializer, RoundTripsEveryFieldKind) {
    const EveryKindData original = test::FilledEveryKind();
    // An empty registry is enough, since this record holds nothing that needs "$type".
    const std::string json = JsonRecordSerializer::ToJson(original, RecordTypes());
    const EveryKindData back = JsonRecordSerializer::FromJson<EveryKindData>(json, RecordTypes());
    EXPECT_EQ(back, original) << json;
    // -0.0 equals 0.0, so a lost sign would pass the comparison above.
    EXPECT_TRUE(std::signbit(back.Ratios[1]));
    // Writing the result again must give the same text, which also exposes differences that
    // equality does not see.
    EXPECT_EQ(JsonRecordSerializer::ToJson(back, RecordTypes()), json);

    // Members follow declaration order, enumerations are integers.
    const auto tree = JsonRecordSerializer::Parse(json);
    // A tree that sorted its keys would fail below: Span and Tint would come after Points, which
    // must be last.
    std::vector<std::string> names;
    for (const auto& item : tree.items()) names.push_back(item.key());
    // Adding a field to EveryKindData changes this count, and possibly the positions checked next.
    ASSERT_EQ(names.size(), 17u);
    EXPECT_EQ(names.front(), "Flag");
    EXPECT_EQ(names[8], "Origin");
    EXPECT_EQ(names.back(), "Points");
    EXPECT_EQ(tree["Tint"], 7);
    // Five billion does not fit in 32 bits, so this member must keep its 64-bit width.
    EXPECT_EQ(tree["Span"], 5'000'000'000);
}

// The text is written by hand, straight from the record: compact, texts escaped as JSON wants
// (quotes, backslashes, control characters; UTF-8 as it is), whole floating numbers keeping
// their ".0", and every value read back as written.
TEST(JsonRecordSerializer, WritesCompactTextThatReadsBack) {
    PointData point;
    point.X = -7;
    // A hex escape swallows every hex digit after it: the space ends \x1f and the letter t ends
    // \xa9. Putting a digit or a letter from a to f there would change the byte.
    point.Label = "a \"quoted\" \\ path\n\ttab \x01\x1f \xc3\xa9t\xc3\xa9";
    const std::string json = JsonRecordSerializer::ToJson(point, RecordTypes());
    EXPECT_EQ(json, "{\"X\":-7,\"Y\":0,\"Label\":\"a \\\"quoted\\\" \\\\ path\\n\\ttab \\u0001\\u001f \xc3\xa9t\xc3\xa9\"}\n");
    EXPECT_EQ(JsonRecordSerializer::FromJson<PointData>(json, RecordTypes()), point);

    struct Number {
        double value;
        const char* text;
    };
    // The float 0.975f is widened first, so the digits show the double it becomes, not 0.975. 1e21
    // is whole but gets no ".0", because its exponent already marks it as a floating number.
    const Number numbers[] = {{0.0, "0.0"}, {-2.0, "-2.0"}, {1.5, "1.5"}, {static_cast<double>(0.975f), "0.9750000238418579"},
                              {1e21, "1e+21"}, {-1.25e-7, "-1.25e-07"}};
    for (const Number& n : numbers) {
        EveryKindData data;
        data.Precise = n.value;
        const std::string text = JsonRecordSerializer::ToJson(data, RecordTypes());
        // The closing quote keeps the name from matching "Precises", and the trailing comma pins
        // the end of the number, so "1.50" would not pass for "1.5".
        EXPECT_NE(text.find(std::string("\"Precise\":") + n.text + ","), std::string::npos) << text;
        EXPECT_EQ(JsonRecordSerializer::FromJson<EveryKindData>(text, RecordTypes()).Precise, n.value) << n.text;
    }
}

TEST(JsonRecordSerializer, PolymorphicRecordsKeepTheirConcreteType) {
    const RecordTypes types = CommandTypes();
    // The stack covers three places for a polymorphic record: in a list, with an empty entry
    // between two types, inside another polymorphic record through Follow, and in the single
    // member Current, which stays null.
    StackData stack;
    auto harvest = std::make_unique<HarvestCommandData>();
    harvest->ElementId = 4;
    harvest->Resource = "Wood";
    auto build = std::make_unique<BuildCommandData>();
    build->ElementId = 9;
    build->Cells = {{1, 1, ""}, {2, 1, ""}};
    auto follow = std::make_unique<HarvestCommandData>();
    follow->Resource = "Stone";
    build->Follow = std::move(follow);
    stack.Commands.push_back(std::move(harvest));
    stack.Commands.push_back(nullptr);
    stack.Commands.push_back(std::move(build));

    const std::string json = JsonRecordSerializer::ToJson(stack, types);
    EXPECT_NE(json.find("\"$type\":\"HarvestCommandData\""), std::string::npos) << json;
    // An empty pointer is written as null, not left out.
    EXPECT_NE(json.find("\"Current\":null"), std::string::npos) << json;

    const StackData back = JsonRecordSerializer::FromJson<StackData>(json, types);
    ASSERT_EQ(back.Commands.size(), 3u);
    // The cast gives null unless the object really has the derived type, so a record rebuilt as
    // its bare base is caught here.
    const auto* first = dynamic_cast<const HarvestCommandData*>(back.Commands[0].get());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->ElementId, 4);
    EXPECT_EQ(first->Resource, "Wood");
    // The null entry keeps its place; dropping it would shift the build command to index 1.
    EXPECT_EQ(back.Commands[1], nullptr);
    const auto* third = dynamic_cast<const BuildCommandData*>(back.Commands[2].get());
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->ElementId, 9);
    EXPECT_EQ(third->Cells, (std::vector<PointData>{{1, 1, ""}, {2, 1, ""}}));
    const auto* chained = dynamic_cast<const HarvestCommandData*>(third->Follow.get());
    ASSERT_NE(chained, nullptr);
    EXPECT_EQ(chained->Resource, "Stone");
    EXPECT_EQ(back.Current, nullptr);
}

TEST(JsonRecordSerializer, WritingAnUnregisteredTypeFails) {
    StackData stack;
    stack.Current = std::make_unique<HarvestCommandData>();
    try {
        // With no registration there is no name to write for "$type", so writing must stop and
        // name the member at fault.
        JsonRecordSerializer::ToJson(stack, RecordTypes());
        ADD_FAILURE() << "wrote an unregistered type";
    } catch (const RecordFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("JSON /Current: "), std::string::npos) << error.what();
    }
}

// A distinct C++ type that claims the name of HarvestCommandData. Repeating the same type is
// harmless, but with two types under one name "$type" could no longer tell which to create.
struct Impostor : CommandData {
    static constexpr const char* kTypeName = "HarvestCommandData";
    template <class V>
    void Fields(V& v) {
        CommandData::Fields(v);
    }
};

TEST(JsonRecordSerializer, RegisteringTwoTypesUnderOneNameIsRefused) {
    RecordTypes types = CommandTypes();
    // The inner parentheses are needed: the macro would otherwise take the comma between the
    // template arguments as its own separator.
    EXPECT_THROW((types.Register<Impostor, CommandData>()), std::logic_error);
}

TEST(JsonRecordSerializer, MissingMembersKeepConstructorDefaults) {
    // Extra is not a field of the record and is skipped, while fields absent from the text keep
    // what the constructor gave them, the list included.
    const DefaultsData record =
        JsonRecordSerializer::FromJson<DefaultsData>("{\"Version\": 8, \"Extra\": []}");
    EXPECT_EQ(record.Version, 8);
    EXPECT_FLOAT_EQ(record.SoundVolume, 0.75f);
    EXPECT_EQ(record.Language, "en");
    EXPECT_EQ(record.Slots, (std::vector<std::int32_t>{1, 2}));
}

TEST(JsonRecordSerializer, NonFiniteNumbersRoundTrip) {
    EveryKindData record;
    // JSON numbers have no form for infinity or NaN, so these values need a spelling that the
    // reader also understands.
    record.Ratio = -std::numeric_limits<float>::infinity();
    record.Precises = {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    const EveryKindData back =
        JsonRecordSerializer::FromJson<EveryKindData>(JsonRecordSerializer::ToJson(record, RecordTypes()));
    EXPECT_TRUE(std::isinf(back.Ratio) && back.Ratio < 0);
    ASSERT_EQ(back.Precises.size(), 2u);
    // NaN is not equal to itself, so comparing whole records would fail even after a correct round
    // trip.
    EXPECT_TRUE(std::isnan(back.Precises[0]));
    EXPECT_TRUE(std::isinf(back.Precises[1]));
}

TEST(JsonRecordSerializer, BrokenInputThrowsNamingThePath) {
    const RecordTypes types = CommandTypes();
    struct Case {
        const char* json;
        const char* message;
    };
    // The expected messages are matched as parts of the full text. "JSON: " without a path stands
    // for text that does not parse. 2147483648 is one above the 32-bit maximum;
    // 18446744073709551615 also exceeds signed 64 bits and must be reported as it stands, not
    // wrapped to -1. "StackData" is a real record, but it is not registered as a command.
    const Case cases[] = {
        {"", "JSON: "},
        {"{\"Version\": 1", "JSON: "},
        {"[1, 2]", "JSON /: expected an object, found an array"},
        {"{\"Version\": \"1\"}", "JSON /Version: expected an integer, found a text"},
        {"{\"Version\": 1.5}", "JSON /Version: expected an integer, found a number"},
        {"{\"Version\": 2147483648}", "JSON /Version: 2147483648 is out of range"},
        {"{\"Version\": 18446744073709551615}", "JSON /Version: 18446744073709551615 is out of range"},
        {"{\"Commands\": {}}", "JSON /Commands: expected an array, found an object"},
        {"{\"Commands\": [7]}", "JSON /Commands/0: expected an object, found an integer"},
        {"{\"Commands\": [{\"ElementId\": 1}]}",
         "JSON /Commands/0: the member \"$type\" naming the record type is missing"},
        {"{\"Commands\": [{\"$type\": 3}]}", "JSON /Commands/0/$type: expected a text, found an integer"},
        {"{\"Commands\": [{\"$type\": \"NoSuchData\"}]}",
         "JSON /Commands/0: unknown record type \"NoSuchData\""},
        {"{\"Current\": {\"$type\": \"BuildCommandData\", \"Cells\": [{\"X\": true}]}}",
         "JSON /Current/Cells/0/X: expected an integer, found a boolean"},
        {"{\"Current\": {\"$type\": \"StackData\"}}", "JSON /Current: unknown record type \"StackData\""},
    };
    for (const Case& c : cases) {
        const std::string message = ErrorOf(c.json, types);
        EXPECT_NE(message.find(c.message), std::string::npos)
            << "input: " << c.json << "\nmessage: " << message;
    }

    // 1e39 fits a double but exceeds the float maximum of about 3.4e38, so it is refused instead
    // of becoming infinity. The number 1 is not taken for true, and the enumeration has the same
    // 32-bit bound as an integer.
    const char* floats[] = {"{\"Ratio\": 1e39}", "{\"Ratio\": \"fast\"}", "{\"Flag\": 1}", "{\"Name\": 5}",
                            "{\"Tint\": 2147483648}"};
    for (const char* json : floats) {
        EXPECT_THROW(JsonRecordSerializer::FromJson<EveryKindData>(json, types), RecordFormatError) << json;
    }
}

TEST(JsonRecordSerializer, DictionariesAreObjectsInInsertionOrder) {
    const LedgerData original = test::FilledLedger();
    const std::string json = JsonRecordSerializer::ToJson(original);
    const LedgerData back = JsonRecordSerializer::FromJson<LedgerData>(json);
    EXPECT_EQ(back, original) << json;
    EXPECT_EQ(JsonRecordSerializer::ToJson(back), json);

    const auto tree = JsonRecordSerializer::Parse(json);
    ASSERT_TRUE(tree["Counts"].is_object()) << json;
    std::vector<std::string> keys;
    for (auto member = tree["Counts"].begin(); member != tree["Counts"].end(); ++member)
        keys.push_back(member.key());
    // Wood, Stone, Gold is not alphabetical, so sorting would show. The empty key and the one with
    // quotes and a newline must come back as ordinary keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"Wood", "Stone", "Gold", "", "Ünï <&>\" '\n"}));
    EXPECT_EQ(tree["Places"]["a"]["X"], 3);
    // An empty optional is left out; a filled one that holds an empty list is kept.
    EXPECT_FALSE(tree.contains("Limit")) << json;
    EXPECT_TRUE(tree["Redrawn"].is_array()) << json;

    LedgerData none;
    const LedgerData noneBack = JsonRecordSerializer::FromJson<LedgerData>(JsonRecordSerializer::ToJson(none));
    EXPECT_FALSE(noneBack.Redrawn.has_value());
    // An explicit null reads like an absent member: both leave the optional empty.
    EXPECT_EQ(JsonRecordSerializer::FromJson<LedgerData>("{\"Limit\": null}").Limit, std::nullopt);
    EXPECT_EQ(JsonRecordSerializer::FromJson<LedgerData>("{\"Limit\": 4}").Limit, 4);
}

TEST(JsonRecordSerializer, DictionaryFaultsAreRefused) {
    LedgerData twice;
    // Counts holds pairs in a list, so it can repeat a key, which a JSON object cannot represent
    // without losing a value. Writing refuses, so neither amount disappears unnoticed.
    twice.Counts = {{"Wood", 1}, {"Wood", 2}};
    try {
        JsonRecordSerializer::ToJson(twice);
        ADD_FAILURE() << "a repeated key was written";
    } catch (const RecordFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("JSON /Counts/Wood: the dictionary holds the key \"Wood\" twice"),
                  std::string::npos)
            << error.what();
    }
    struct Case {
        const char* json;
        const char* message;
    };
    // For a dictionary the key becomes a step of the path, so /Counts/Wood points at the entry,
    // where a list would give an index.
    const Case cases[] = {
        {"{\"Counts\": [1]}", "JSON /Counts: expected an object, found an array"},
        {"{\"Counts\": {\"Wood\": \"3\"}}", "JSON /Counts/Wood: expected an integer, found a text"},
        {"{\"Counts\": {\"Wood\": 2147483648}}", "JSON /Counts/Wood: 2147483648 is out of range"},
        {"{\"Places\": {\"a\": 1}}", "JSON /Places/a: expected an object, found an integer"},
        {"{\"Limit\": \"x\"}", "JSON /Limit: expected an integer, found a text"},
    };
    for (const Case& c : cases) {
        try {
            JsonRecordSerializer::FromJson<LedgerData>(c.json);
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const RecordFormatError& error) {
            EXPECT_NE(std::string(error.what()).find(c.message), std::string::npos)
                << c.json << "\n" << error.what();
        }
    }
}

TEST(JsonRecordSerializer, DeepOrHugeInputDoesNotCrash) {
    const RecordTypes types = CommandTypes();
    // Deep plain nesting is refused while parsing.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // A parser that recursed for every bracket could exhaust the stack here. The second input
    // never closes its brackets, so the refusal cannot depend on reaching the end of the text.
    EXPECT_THROW(JsonRecordSerializer::FromJson<StackData>(deep, types), RecordFormatError);
    EXPECT_THROW(JsonRecordSerializer::FromJson<StackData>(std::string(200000, '['), types),
                 RecordFormatError);

    // A chain of polymorphic records is the one shape whose reading recursion follows the input.
    std::string chain;
    // Each link nests the next in its Follow member, and null ends the chain. The depth limit lies
    // between the 20 links accepted below and these 1000.
    const int links = 1000;
    for (int i = 0; i < links; ++i) chain += "{\"$type\": \"BuildCommandData\", \"Follow\": ";
    chain += "null";
    for (int i = 0; i < links; ++i) chain += "}";
    const std::string message = ErrorOf("{\"Current\": " + chain + "}", types);
    // The output is cut to 200 characters, as a path through so many links could be very long.
    EXPECT_NE(message.find("nested too deeply"), std::string::npos) << message.substr(0, 200);

    // A chain within the limit reads.
    std::string shortChain;
    for (int i = 0; i < 20; ++i) shortChain += "{\"$type\": \"BuildCommandData\", \"Follow\": ";
    shortChain += "null" + std::string(20, '}');
    const StackData ok =
        JsonRecordSerializer::FromJson<StackData>("{\"Current\": " + shortChain + "}", types);
    EXPECT_NE(ok.Current, nullptr);

    // Each number brings a comma and the final 0 follows the last one, which makes 200000 + 1
    // entries. The count also shows that the list replaces the default {1, 2}; appending would
    // give 200003. Length is not bound by the depth limit.
    std::string many = "{\"Slots\": [";
    for (int i = 0; i < 200000; ++i) many += std::to_string(i) + ",";
    many += "0]}";
    EXPECT_EQ(JsonRecordSerializer::FromJson<DefaultsData>(many).Slots.size(), 200001u);
}

TEST(JsonRecordSerializer, RefusesToWriteTextThatIsNotUtf8) {
    PointData point;
    // The bytes FF and FE occur nowhere in valid UTF-8. They are refused while writing, with the
    // member named, so no text is produced that a JSON reader would have to reject.
    point.Label = "\xFF\xFE";
    try {
        JsonRecordSerializer::ToJson(point, RecordTypes());
        ADD_FAILURE() << "wrote invalid UTF-8";
    } catch (const RecordFormatError& error) {
        EXPECT_NE(std::string(error.what()).find("JSON /Label: "), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace rh
