#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vec3.h"
#include "sheet/EmpireElement.h"
#include "sheet/ShapeSegments.h"
#include "village/BuildingShapeSaveData.h"
#include "village/PreviewMode.h"

namespace rh {

class BuildingController;
class BuildingShape;
class ConstructionBox;
class GameEvent;
class Label;
class SpriteRenderer;
struct Finger;

/// A building's blueprint as the player uses it: dragged out of the building card and dropped
/// on the construction sheet. A drop with every segment on a crossed-off box that holds no
/// shape gives CommandShapeBuild; any other drop changes nothing. Either way the shape goes
/// back to the card: the sheet shows a built shape through its boxes' shape-built look.
///
/// Only one blueprint may be used per round (the treasury counts them): once one is used no
/// shape is eligible until the next round. A one-use shape stays ineligible once built.
///
/// The drag follows the gameplay controller's finger-set relay (fingers not over the UI, in
/// the expansion stage only); the drop is FingerUp, bound in content to the touch layer's
/// finger-up on the shape's object (every finger, so a drag that ends over the HUD still
/// ends). While dragged, every frame the construction boxes under the segments show their
/// shape markers and the shape snaps onto the boxes when every segment lies over one.
class BuildingShapeController : public EmpireElement {
public:
    // --- set in the assets ---------------------------------------------------------------------
    std::int32_t VictoryPoints = 0;
    bool isMultiUse = false;
    BuildingShape* Shape = nullptr;
    GameEvent* ClearConstructionShapeEvent = nullptr;
    GameEvent* PickupBlueprintEvent = nullptr;
    GameEvent* DropBlueprintEvent = nullptr;
    GameEvent* BlueprintChangedEvent = nullptr;
    Vec3 PickedUpScale = Vec3::One();
    Label* VictoryPointsCounter = nullptr;
    SpriteRenderer* VictoryPointsIcon = nullptr;
    /// Effect clips of the audio backend.
    std::string BlueprintPickSfx = "blueprint_pick";
    std::string BlueprintBackSfx = "blueprint_back";
    std::string BlueprintBuildSfx = "blueprint_build";
    std::string BlueprintErrorSfx = "blueprint_error";

    // --- state ---------------------------------------------------------------------------------
    /// Set by the building when it is created.
    BuildingController* ParentBuilding = nullptr;
    /// Resting local scale and world position (SnapshotPosition).
    Vec3 ScaleDefault = Vec3::One();
    Vec3 PositionDefault;
    /// Where the dragged shape goes next frame (world).
    Vec3 MovingDestPosition;
    PreviewMode Mode = PreviewMode::Preview;
    bool isLocked = false;

    void StatusRefresh() override;
    /// Whether building this shape scores its VictoryPoints: only for a building without
    /// building boxes. The card shows the points only then.
    bool ScoresPoints() const;
    void Lock();
    void Unlock();
    /// The treasury counts a blueprint used, the counters rise, the building gains a pending level.
    void UsageIncrease() override;
    /// The counters fall and the building loses the pending level (no event).
    void UsageDecrease() override;
    /// The drop: a dragged shape tries to build.
    void FingerUp();
    void SnapshotPosition();
    /// A new blueprint: the shape is generated from it; with parentBuildingUsageIncrease the
    /// drawing building counts as used. Raises BlueprintChangedEvent.
    void BlueprintSet(const ShapeSegments& blueprintSegments, bool parentBuildingUsageIncrease);
    /// Back to the Scheme's blueprint; with parentBuildingUsageDecrease the building's use is
    /// taken back. Raises BlueprintChangedEvent.
    void BlueprintRestoreDefaultSegments(bool parentBuildingUsageDecrease);

    /// Back to an earlier drawn blueprint (the undo of a second drawing), as
    /// BlueprintRestoreDefaultSegments does for the default one.
    void BlueprintRestoreSegments(const ShapeSegments& blueprintSegments, bool parentBuildingUsageDecrease);

    /// The blueprint shown now (a drawn one, or the scheme's), at the array's top-left.
    ShapeSegments CurrentBlueprint() const;
    /// Whether the shape shows another blueprint than its scheme's (wherever either sits in
    /// the 5 x 5 array).
    bool IsBlueprintDrawn() const;

    BuildingShapeSaveData GenerateSaveDataShape() const;
    void RestoreShape(const BuildingShapeSaveData& data);

    /// The drag's steps, public for the bot's and the tests' sake only in that they observe
    /// them; they follow the finger events.
    void FingerSet(const Finger& finger);
    /// The boxes under the segments, in segment order; marks each as covered.
    std::vector<ConstructionBox*> SegmentsValidate(bool& anySegmentCollides, bool& allSegmentsEgible) const;

protected:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Pickup();
    /// Home: resting scale and position, Preview, DropBlueprintEvent, markers cleared.
    void Back();
    void BuildTry();
    void RefreshAppearance();
    void PlaySfx(const std::string& clip) const;
    static void Raise(GameEvent* event, SceneObject* sender);

    int fingerSetConnection_ = 0;
};

}  // namespace rh
