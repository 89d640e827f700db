#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "sheet/ConstructionBoxSaveData.h"
#include "sheet/EmpireElement.h"
#include "sheet/IAvailable.h"

namespace rh {

class ElementColor;
class GameEvent;
class InnerBox;
class Label;
class SpriteRenderer;
struct Finger;

/// A box of the construction sheet, crossed off from left to right along its row. It is
/// available once its left sibling is crossed off (column 0 always is), and crossed off once
/// every inner box is paid: then it grants VictoryPoints and the box to its right opens.
///
/// Crossing off happens in StatusRefresh, not in a command: the payment's treasury snapshot
/// was taken before it, so undoing the payment also takes the points back.
///
/// Follows every board tap (the gameplay controller's tap relay, EmpireExpanding only): a tap
/// enlarges the box (small boxes on a phone), a second one on the enlarged box pays the inner
/// box under the finger; IsAutoUse skips the enlarging.
class ConstructionBox : public EmpireElement, public IAvailable {
public:
    // --- set in the assets ---------------------------------------------------------------------
    std::int32_t VictoryPoints = 0;
    bool IsImperial = false;
    bool IsAutoUse = false;
    ConstructionBox* LeftSibling = nullptr;
    /// Drawing layers of the normal and the enlarged look: the sorting order the box's sprites
    /// are moved to (offsets from the default), since the engine's layers are sorting orders.
    std::int32_t LayerNameDefault = 0;
    std::int32_t LayerNamePicked = 100;
    Vec3 scaleEnlarged{1.8f, 1.8f, 1.0f};
    const ElementColor* BackgroundColor = nullptr;
    Color BackgroundShapeBuiltColor = Color::White();
    Color ShapeMarkerEgibleColor = Color::White();
    Color ShapeMarkerAllEgibleColor = Color::White();
    Color ShapeMarkerNonEgibleColor = Color::White();
    std::string VPCaptionGfxActive;
    std::string VPCaptionGfxInactive;
    const ElementColor* VpCaptionColor = nullptr;
    const ElementColor* VpCounterColor = nullptr;
    SpriteRenderer* Background = nullptr;
    SpriteRenderer* Patch = nullptr;
    SpriteRenderer* VPCaptionBar = nullptr;
    rh::Label* VPCounter = nullptr;
    SpriteRenderer* ShapeMarker = nullptr;
    SpriteRenderer* VPIcon = nullptr;
    /// The cross drawn over a crossed-off box; optional.
    SpriteRenderer* CrossMark = nullptr;
    GameEvent* OnStatusChangeEvent = nullptr;

    // --- state ---------------------------------------------------------------------------------
    bool IsEnlarged = false;
    bool IsShapeBuilt = false;
    bool IsShapeMarkerVisible = false;
    bool ShapeMarkerAllSegmentsEgible = false;

    bool IsAvailable() const override;
    std::string GetName() const override;
    bool IsConstructionBox() const override { return true; }
    const std::vector<InnerBox*>& InnerBoxes() const;
    /// Crossed off: every inner box paid (the box's own usage counter records it).
    bool IsCrossedOff() const { return IsUsed(); }

    /// Available when the left sibling is crossed off (or there is none); then refreshes.
    void AvailabilityTest();
    void StatusRefresh() override;
    void ShapeBuild();
    void ShapeFlush();
    /// Back to the normal size and layer; the decrease sound plays when isSound.
    void Decrease(bool isSound);
    void Enlarge();
    /// A board tap (see the class comment).
    void Tap(const Finger& finger);

    ConstructionBoxSaveData GenerateSaveDataBox() const;
    /// Keeps the template's position (the box is laid out by the sheet's grid).
    void RestoreBox(const ConstructionBoxSaveData& data);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void CollectInnerBoxes() const;
    void LayerSwitch(bool picked);

    mutable std::vector<InnerBox*> innerBoxes_;
    mutable bool innerBoxesCollected_ = false;
    bool isAvailable_ = false;
    Vec3 scaleDefault_ = Vec3::One();
    Vec3 positionDefault_;
    bool defaultsTaken_ = false;
    int tapConnection_ = 0;
};

}  // namespace rh
