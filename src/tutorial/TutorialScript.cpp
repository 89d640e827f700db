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
/// Face 0 set on a resource die reads back as face 2 once laid out (and 2 as 0).
constexpr RollRow kRolls[] = {
    {-1, {5, 2, 1, DiceWorker::FaceWithResult3}},
    {5, {4, 4, 5, DiceWorker::FaceWithResult3}},
    {9, {1, 1, 5, DiceWorker::FaceWithResult5}},
    {15, {2, 2, 1, 2}},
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
