/*
 * Walks a game record from its control data through the empire and the dice roller to the tutorial
 * step, and returns the first value that breaks a rule. The helpers take a path that grows as the
 * walk goes deeper, so a message points at the exact entry. A failed test throws through Fail,
 * which unwinds the nested loops at once, and Fault turns the exception into its return text. With
 * several faults in one record, the order of the tests decides which one is reported. The record
 * is only read, never repaired.
 */
#include "game/GameSaveCheck.h"

#include <cstddef>
#include <stdexcept>
#include <string>

#include "dice/Dice.h"
#include "village/BuildingState.h"

namespace rh {

namespace {

/// The first fault ends the check: each test throws it with its path.
struct CheckFailed {
    std::string text;
};

// Being noreturn, it lets the callers go on as if their condition held: code after a failed test
// does not run.
[[noreturn]] void Fail(const std::string& path, const std::string& reason) { throw CheckFailed{path + ": " + reason}; }

std::string Range(std::int64_t low, std::int64_t high) {
    return "outside " + std::to_string(low) + " to " + std::to_string(high);
}

// Both bounds are allowed values. With 0 to 3, a value of 4 gives "path: 4 is outside 0 to 3".
void InRange(const std::string& path, std::int64_t value, std::int64_t low, std::int64_t high) {
    if (value < low || value > high) Fail(path, std::to_string(value) + " is " + Range(low, high));
}

void NotNegative(const std::string& path, std::int64_t value) {
    if (value < 0) Fail(path, std::to_string(value) + " is negative");
}

// Relies on the enumerators running from 0 to `last` without gaps. A stage added after the one
// passed as `last` is refused until the call names the new one.
template <class E>
void Enumerated(const std::string& path, E value, E last, const char* what) {
    // Widened to 64 bits, so the number is compared and printed as stored even when it matches no
    // enumerator.
    const auto n = static_cast<std::int64_t>(value);
    if (n < 0 || n > static_cast<std::int64_t>(last)) Fail(path, std::to_string(n) + " names no " + what);
}

void AtMost(const std::string& path, std::size_t count, std::int64_t limit) {
    // The count is made signed for the comparison; turning the limit into size_t instead would
    // make a negative limit enormous and let any list pass. A count equal to the limit passes.
    if (static_cast<std::int64_t>(count) > limit)
        Fail(path, std::to_string(count) + " entries, more than the " + std::to_string(limit) + " a game has");
}

// The tests shared by the elements of the sheet and the village: buildings, boxes, shapes, fields
// and token controllers. An ID of -1 is accepted, and there is no upper bound here, so an ID that
// matches nothing in the content still passes.
void Element(const std::string& path, const EmpireElementSaveData& e) {
    if (e.ID < -1) Fail(path + ".ID", std::to_string(e.ID) + " is no element id");
    NotNegative(path + ".UsageCounter", e.UsageCounter);
    NotNegative(path + ".UsagePerTurnCounter", e.UsagePerTurnCounter);
}

template <class Die>
void DiceList(const std::string& path, const std::vector<Die>& dice, std::int64_t limit) {
    // The length is tested before the faces, so an overlong list is reported as such even if its
    // faces are wrong too. A shorter or empty list passes.
    AtMost(path, dice.size(), limit);
    // A face is held as an index from 0, so Dice::D itself is already out of range.
    for (std::size_t i = 0; i < dice.size(); ++i)
        InRange(path + "[" + std::to_string(i) + "].RolledFace", dice[i].RolledFace, 0, Dice::D - 1);
}

// The key becomes the last part of the path, so the message tells which count is negative. An
// empty map passes, and the keys themselves are not compared with any list of known names.
void Counts(const std::string& path, const CountsByName& counts) {
    for (const auto& [name, n] : counts) NotNegative(path + "." + name, n);
}

void Treasury(const std::string& path, const TreasurySaveData& t) {
    NotNegative(path + ".Peons", t.Peons);
    NotNegative(path + ".PeonsForGatheringOnly", t.PeonsForGatheringOnly);
    NotNegative(path + ".PeonsForBuildingOnly", t.PeonsForBuildingOnly);
    NotNegative(path + ".PeonsForConstructionOnly", t.PeonsForConstructionOnly);
    NotNegative(path + ".VictoryPoints", t.VictoryPoints);
    NotNegative(path + ".BlueprintsUsed", t.BlueprintsUsed);
    Counts(path + ".Resources", t.Resources);
    Counts(path + ".ConstructionDiscounts", t.ConstructionDiscounts);
}

// Covers each building with all that hangs below it: its own element values, its boxes and shapes,
// then its storage with the boxes inside that. Indexes in the paths count from 0.
void Village(const std::string& path, const VillageSaveData& village) {
    for (std::size_t i = 0; i < village.Buildings.size(); ++i) {
        const BuildingSaveData& b = village.Buildings[i];
        const std::string at = path + ".Buildings[" + std::to_string(i) + "]";
        Element(at, b);
        Enumerated(at + ".State", static_cast<BuildingState>(b.State), BuildingState::Working, "building state");
        NotNegative(at + ".Level", b.Level);
        NotNegative(at + ".LevelsPending", b.LevelsPending);
        for (std::size_t k = 0; k < b.Boxes.size(); ++k) Element(at + ".Boxes[" + std::to_string(k) + "]", b.Boxes[k]);
        for (std::size_t k = 0; k < b.Shapes.size(); ++k)
            Element(at + ".Shapes[" + std::to_string(k) + "]", b.Shapes[k]);
        // A building without storage is valid, so the part is skipped; the tests inside would
        // otherwise read through an empty value.
        if (b.Storage) {
            NotNegative(at + ".Storage.HighestAvailableTier", b.Storage->HighestAvailableTier);
            for (std::size_t k = 0; k < b.Storage->Boxes.size(); ++k) {
                const StorageBoxSaveData& box = b.Storage->Boxes[k];
                const std::string boxAt = at + ".Storage.Boxes[" + std::to_string(k) + "]";
                // The outer storage box has only its usage counter tested, whereas its inner boxes
                // go through Element in full.
                NotNegative(boxAt + ".UsageCounter", box.UsageCounter);
                for (std::size_t j = 0; j < box.InnerBoxes.size(); ++j)
                    Element(boxAt + ".InnerBoxes[" + std::to_string(j) + "]", box.InnerBoxes[j]);
            }
        }
    }
}

void Sheet(const std::string& path, const EmpireSaveData& empire) {
    const auto& boxes = empire.ConstructionsData.Boxes;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const std::string at = path + ".ConstructionsData.Boxes[" + std::to_string(i) + "]";
        Element(at, boxes[i]);
        for (std::size_t k = 0; k < boxes[i].InnerBoxes.size(); ++k)
            Element(at + ".InnerBoxes[" + std::to_string(k) + "]", boxes[i].InnerBoxes[k]);
    }
    const auto& fields = empire.FieldsData.FieldRecords;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        // The path says "Fields" although the member is FieldRecords; keep the two apart when
        // renaming either.
        const std::string at = path + ".FieldsData.Fields[" + std::to_string(i) + "]";
        Element(at, fields[i]);
        for (std::size_t k = 0; k < fields[i].Boxes.size(); ++k)
            Element(at + ".Boxes[" + std::to_string(k) + "]", fields[i].Boxes[k]);
    }
    for (std::size_t i = 0; i < empire.tokenControllersData.size(); ++i)
        Element(path + ".tokenControllersData[" + std::to_string(i) + "]", empire.tokenControllersData[i]);
}

}  // namespace

std::string GameSaveCheck::Fault(const GameplaySaveData& data, const GameSaveLimits& limits) {
    try {
        const GameControlSaveData& control = data.GameControlData;
        Enumerated("GameControlData.GameStage", control.GameStage, GameStage::GameSummary, "game stage");
        // Tested apart from the range below, which would otherwise read "0 to -1". Limits left at
        // their default of 0 rounds therefore refuse every record that gets this far.
        if (limits.roundsTotal < 1) Fail("GameControlData.RoundNumber", "the game has no rounds");
        // With 4 rounds, 0 to 3 pass and a saved 4 is refused.
        InRange("GameControlData.RoundNumber", control.RoundNumber, 0, limits.roundsTotal - 1);

        const EmpireSaveData& empire = data.EmpireData;
        // The function is tested before the call because calling an empty std::function throws
        // bad_function_call, which the handler below does not catch.
        if (limits.villageSetExists && !limits.villageSetExists(empire.VillageSetId))
            Fail("EmpireData.VillageSetId", std::to_string(empire.VillageSetId) + " names no village set");
        Enumerated("EmpireData.Stage", empire.Stage, EmpireStage::RoundEnding, "round stage");
        // The building whose ability is due; the count itself means every one has had its turn.
        InRange("EmpireData.StageSubStep", empire.StageSubStep, 0,
                static_cast<std::int64_t>(empire.VillageData.Buildings.size()));
        Village("EmpireData.VillageData", empire.VillageData);
        Sheet("EmpireData", empire);
        Treasury("EmpireData.TreasuryData", empire.TreasuryData);
        DiceList("EmpireData.DiceResource", empire.DiceResource, limits.resourceDice);
        DiceList("EmpireData.DiceWorker", empire.DiceWorker, limits.workerDice);

        const DiceRollerSaveData& roller = data.DiceRollerData;
        Enumerated("DiceRollerData.Stage", roller.Stage, RollerControllerStage::PostRoll, "roller stage");
        NotNegative("DiceRollerData.RollingAttemptsLeft", roller.RollingAttemptsLeft);
        // The roller may hold both kinds of dice together, so its limit is the sum: with 4
        // resource and 3 worker dice, 7 entries pass and 8 do not.
        AtMost("DiceRollerData.Dice", roller.Dice.size(), limits.resourceDice + limits.workerDice);
        for (std::size_t i = 0; i < roller.Dice.size(); ++i) {
            const std::string at = "DiceRollerData.Dice[" + std::to_string(i) + "]";
            // Must come before the face test, which reads through the pointer.
            if (!roller.Dice[i]) Fail(at, "no die");
            InRange(at + ".RolledFace", roller.Dice[i]->RolledFace, 0, Dice::D - 1);
        }

        // A step of -1 is accepted, and no upper bound is applied.
        if (data.GameTutirialData.currentStep < -1)
            Fail("GameTutirialData.currentStep", std::to_string(data.GameTutirialData.currentStep) + " is no step");
    } catch (const CheckFailed& fault) {
        // Only CheckFailed is caught. It does not derive from std::exception, so anything else,
        // such as a failed allocation, goes on to the caller instead of posing as a fault in the
        // save.
        return fault.text;
    }
    return {};
}

}  // namespace rh
