#include "tutorial/TutorialScript.h"

#include "dice/DiceWorker.h"

namespace rh {

namespace {

/// The boxes whose crossing ends a lesson, and the step each leads to.
struct BoxLesson {
    std::string_view box;
    int step;
};
constexpr BoxLesson kBoxLessons[] = {
    {"ConstructionBox_11", 15},
    {"ConstructionBox_02", 18},
    {"ConstructionBox_12", 20},
};

/// The wood lesson passes when the harvest leaves this much wood in the treasury.
constexpr int kWoodLessonMin = 4;
constexpr int kWoodLessonMax = 6;

struct RollRow {
    int step;
    std::array<int, 4> faces;
};
// Resource faces: 0 apple, 1 stone, 2 wood, 3 gold, 4 joker, 5 empty. Each row is the roll of
// the round that begins at that step, tuned so that a player who does what the pages ask can
// pay each lesson with it:
// -1: the first building (a wood and a stone).
// 3, 4: goods to export (the export lesson runs into the second round when the first building
//    took everything).
// 5: two jokers for the second building and a wood for the box beside the first bridge (the
//    ally brings the fourth worker).
// 9: a wood die for the yield, whose free harvest pays the two wood boxes of the next lesson.
// 15: the two-payment box (two wood, a stone), then a stone die for the yield; the fifth worker
//    takes the wood the crowned box needs from the field.
// 21: the fortress's first storage box (a stone, a wood).
constexpr RollRow kRolls[] = {
    {-1, {5, 2, 1, DiceWorker::FaceWithResult3}},
    {3, {0, 3, 5, DiceWorker::FaceWithResult3}},
    {4, {0, 3, 5, DiceWorker::FaceWithResult3}},
    {5, {4, 4, 2, DiceWorker::FaceWithResult3}},
    {9, {2, 1, 5, DiceWorker::FaceWithResult5}},
    {15, {2, 2, 1, DiceWorker::FaceWithResult5}},
    {21, {1, 5, 2, DiceWorker::FaceWithResult3}},
};

}  // namespace

std::vector<int> TutorialScript::StepsOffered(PlayCue cue, std::string_view name, int value) {
    switch (cue) {
    case PlayCue::ScriptedRollShown: return {0};
    case PlayCue::TokenSelectionStarted: return {16, 10, 6, 1};
    case PlayCue::TokenClaimingEnded: return {2};
    case PlayCue::BuildingBuilt: return {3, 8};
    case PlayCue::ExportPopupShown: return {4};
    case PlayCue::ExportTraded: return {5};
    case PlayCue::ExpandingStarted: return {22, 17, 11, 7};
    case PlayCue::BridgeBuilt:
        if (value == 0) return {9};
        if (value == 2) return {12};
        return {};
    case PlayCue::YieldClaimed: return {19, 13};
    case PlayCue::Harvested:
        if (name == "Wood" && value >= kWoodLessonMin && value <= kWoodLessonMax) return {14};
        return {};
    case PlayCue::ConstructionCrossed:
        for (const BoxLesson& lesson : kBoxLessons)
            if (name == lesson.box) return {lesson.step};
        return {};
    case PlayCue::ShapeBuilt: return {21};
    case PlayCue::BuildingPopupShown:
        if (name == "Building_Fortress(Clone)") return {23};
        return {};
    case PlayCue::StorageBoxFilled: return {24};
    }
    return {};
}

std::optional<std::array<int, 4>> TutorialScript::RollAt(int currentStep) {
    for (const RollRow& row : kRolls)
        if (row.step == currentStep) return row.faces;
    return std::nullopt;
}

}  // namespace rh
