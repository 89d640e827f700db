/*
 * Runs one construction box on the sheet: it is paid through its inner boxes, crossed off once
 * they are all used, and shown to match. StatusRefresh is the centre. It derives eligibility and
 * the crossed-off state from the inner boxes, scores on crossing, and then redraws. Taps arrive
 * through the touch relay while the box is enabled; a first tap enlarges the box and a second goes
 * to the inner boxes, unless IsAutoUse skips the enlarging. Start must record the resting scale
 * and position before anything enlarges the box, because Decrease puts them back.
 */
#include "sheet/ConstructionBox.h"

#include <algorithm>

#include "commands/EmpireServices.h"
#include "platform/events/GameEvent.h"
#include "shell/TouchRelay.h"
#include "platform/input/TouchLayer.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "sheet/InnerBox.h"
#include "sheet/SheetVfx.h"
#include "shell/TutorialHost.h"

namespace rh {

namespace {
/// Seconds before the first point flies from a crossed-off box; the HUD spaces the rest.
constexpr float kVpFirstDelay = 0.05f;

// True for a collider on the box itself or anywhere beneath it, so a tap on an inner box counts as
// a tap on its construction box.
bool BelongsTo(const Collider2D& collider, const SceneObject& box) {
    const SceneObject& o = collider.Object();
    return &o == &box || o.IsDescendantOf(box);
}
}  // namespace

// Looks at direct children only, and only once: an inner box added after the first call is not
// picked up. It runs on demand, so InnerBoxes works even before Awake.
void ConstructionBox::CollectInnerBoxes() const {
    if (innerBoxesCollected_) return;
    innerBoxesCollected_ = true;
    innerBoxes_.clear();
    for (std::size_t i = 0; i < Object().ChildCount(); ++i) {
        if (auto* inner = Object().Child(i)->GetComponent<InnerBox>()) {
            inner->ParentBox = const_cast<ConstructionBox*>(this);
            innerBoxes_.push_back(inner);
        }
    }
}

const std::vector<InnerBox*>& ConstructionBox::InnerBoxes() const {
    CollectInnerBoxes();
    return innerBoxes_;
}

void ConstructionBox::Awake() { CollectInnerBoxes(); }

void ConstructionBox::Start() {
    // The theme's construction patch replaces the template's with the village themes' art.
    if (!defaultsTaken_) {
        // Taken once, so a later Start cannot record an enlarged scale or a shifted position as
        // the resting one.
        scaleDefault_ = Object().localScale;
        positionDefault_ = Object().localPosition;
        defaultsTaken_ = true;
    }
    AvailabilityTest();
}

bool ConstructionBox::IsAvailable() const { return isAvailable_ && !isLockedInTutorial(); }

std::string ConstructionBox::GetName() const { return Object().Name(); }

// A box with no left sibling is open from the start; any other opens when its left sibling is
// crossed off, and closes again if that crossing is undone.
void ConstructionBox::AvailabilityTest() {
    isAvailable_ = LeftSibling ? LeftSibling->IsUsed() : true;
    StatusRefresh();
}

void ConstructionBox::StatusRefresh() {
    const auto [anyEgible, allUsed] = InnerBox::RefreshAll(InnerBoxes());
    isEgible_ = anyEgible && isAvailable_ && !allUsed && !isLockedInTutorial();

    // The usage counter holds the last known state, so this block runs only when it disagrees with
    // the inner boxes. Repeated refreshes therefore score a crossing once.
    if (allUsed != IsUsed()) {
        if (UsageCounter() != 0) {
            // The last payment was undone. The counters go back without an event; the
            // per-round one too, so an undone crossing does not count as this round's.
            EmpireElementSaveData counters = GenerateSaveData();
            counters.UsageCounter = 0;
            // Clamped because the crossing may belong to an earlier round: 1 goes back to 0, while
            // a counter already at 0 stays there.
            counters.UsagePerTurnCounter = std::max(0, counters.UsagePerTurnCounter - 1);
            EmpireElement::Restore(counters);
        } else {
            UsageIncrease();
            if (SheetVfx* vfx = SheetVfx::Of(GetEngine()))
                vfx->VfxVpCollectMultiple(Object().WorldPosition(), VictoryPoints, kVpFirstDelay);
            EmpireOf(*this).VPGain(VictoryPoints, false);
            TutorialHost::Cue(GetEngine(), PlayCue::ConstructionCrossed, Object().Name());
        }
        // Raised for a crossing and for its undo alike, after the counters are updated, so
        // listeners read the new state.
        if (OnStatusChangeEvent) OnStatusChangeEvent->Trigger(&Object());
    }

    const bool crossed = IsUsed();
    if (Background) {
        if (isEgible_ && !crossed)
            Background->color = BackgroundColor ? BackgroundColor->Active : Color::White();
        else if (IsShapeBuilt)
            Background->color = BackgroundShapeBuiltColor;
        else
            Background->color = BackgroundColor ? BackgroundColor->Inactive : Color::White();
    }
    const bool showVp = !allUsed && VictoryPoints > 0;
    if (VPIcon) VPIcon->Object().SetActive(showVp);
    if (VPCounter) {
        VPCounter->Object().SetActive(showVp);
        if (showVp) {
            VPCounter->SetText(std::to_string(VictoryPoints));
            if (VpCounterColor) VPCounter->color = VpCounterColor->Color(isEgible_);
        }
    }
    if (VPCaptionBar) {
        VPCaptionBar->Object().SetActive(showVp);
        if (showVp) {
            if (VpCaptionColor) VPCaptionBar->color = VpCaptionColor->Color(isEgible_);
            VPCaptionBar->sprite = isEgible_ ? VPCaptionGfxActive : VPCaptionGfxInactive;
        }
    }
    if (Patch) Patch->Object().SetActive(!IsShapeBuilt);
    if (CrossMark) CrossMark->Object().SetActive(crossed && !IsShapeBuilt);
}

void ConstructionBox::ShapeBuild() {
    IsShapeBuilt = true;
    StatusRefresh();
}

void ConstructionBox::ShapeFlush() {
    IsShapeBuilt = false;
    StatusRefresh();
}

void ConstructionBox::Update() {
    if (!ShapeMarker) return;
    ShapeMarker->Object().SetActive(IsShapeMarkerVisible);
    if (!IsShapeMarkerVisible) return;
    if (ShapeMarkerAllSegmentsEgible)
        ShapeMarker->color = ShapeMarkerAllEgibleColor;
    else if (IsUsed() && !IsShapeBuilt)
        ShapeMarker->color = ShapeMarkerEgibleColor;
    else
        ShapeMarker->color = ShapeMarkerNonEgibleColor;
}

void ConstructionBox::OnEnable() {
    tapConnection_ = TouchRelay::Of(GetEngine()).OnFingerTap.Connect([this](const Finger& f) { Tap(f); });
}

void ConstructionBox::OnDisable() {
    TouchRelay::Of(GetEngine()).OnFingerTap.Disconnect(tapConnection_);
    tapConnection_ = 0;
    Decrease(false);
}

// Shifts each sprite by the same amount, which keeps their order within the box. With a default of
// 10 and a picked value of 50, a sprite at 12 goes to 52 and back to 12. Calls must alternate
// between true and false; the IsEnlarged checks in Enlarge and Decrease see to that.
void ConstructionBox::LayerSwitch(bool picked) {
    const std::int32_t delta = picked ? LayerNamePicked - LayerNameDefault : LayerNameDefault - LayerNamePicked;
    for (SpriteRenderer* s : Object().GetComponentsInChildren<SpriteRenderer>(true)) s->sortingOrder += delta;
}

void ConstructionBox::Enlarge() {
    if (IsEnlarged) return;
    // The enlarge sound plays here with the audio work.
    Object().localScale = scaleEnlarged;
    IsEnlarged = true;
    LayerSwitch(true);
    // Keep the enlarged box on screen: its left edge no further left than the camera sees.
    const auto* collider = GetComponent<BoxCollider2D>();
    const Camera* camera = Camera::FindFor(Object());
    if (collider && camera) {
        const float half = collider->WorldSize().x * 0.5f;
        const float left = camera->ScreenToWorld({0.0f, 0.0f}).x;
        const float right = camera->ScreenToWorld({camera->screenSize.x, 0.0f}).x;
        Vec3 p = Object().WorldPosition();
        // With a half width of 2 and a left edge at -5, a box at -4 would reach -6, so it moves to
        // -3. The right edge is tested last and wins if the box is wider than the view.
        if (p.x - half < left) p.x = left + half;
        if (p.x + half > right) p.x = right - half;
        Object().SetWorldPosition(p);
    }
}

void ConstructionBox::Decrease(bool isSound) {
    if (!IsEnlarged) return;
    (void)isSound;  // the decrease sound plays with the audio work
    Object().localScale = scaleDefault_;
    Object().localPosition = positionDefault_;
    IsEnlarged = false;
    LayerSwitch(false);
}

void ConstructionBox::Tap(const Finger& finger) {
    if (!IsEgible()) return;
    const Camera* camera = Camera::FindFor(Object());
    if (!camera) return;
    const Vec2 point = camera->ScreenToWorld(finger.screenPosition).XY();
    if (!IsEnlarged) {
        // While another box is enlarged, a tap does not open this one.
        if (EmpireOf(*this).IsAnyConstructionBoxEnlarged()) return;
    }
    const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll(GetEngine(), point, Physics2D::kTouchLayers);
    const bool mine = std::any_of(hits.begin(), hits.end(), [this](const Collider2D* c) { return BelongsTo(*c, Object()); });
    if (!mine) {
        Decrease(false);
        return;
    }
    if (IsAutoUse) {
        for (InnerBox* inner : InnerBoxes()) inner->OnTap(finger);
        return;
    }
    if (!IsEnlarged) {
        // Counts colliders sitting on a construction box's own object, not those of inner boxes.
        // Where two construction boxes overlap under the finger the count is 2 and this box stays
        // closed.
        const auto boxes = std::count_if(hits.begin(), hits.end(), [](const Collider2D* c) {
            return c->GetComponent<ConstructionBox>() != nullptr;
        });
        if (boxes == 1) Enlarge();
        return;
    }
    for (InnerBox* inner : InnerBoxes()) inner->OnTap(finger);
    Decrease(false);
}

ConstructionBoxSaveData ConstructionBox::GenerateSaveDataBox() const {
    ConstructionBoxSaveData data;
    data.Set(GenerateSaveData());
    // An enlarged box may have been pushed sideways to fit the screen, so its resting position is
    // saved instead of the current one.
    if (IsEnlarged) SavePosition(data, positionDefault_);
    data.IsAvailable = isAvailable_;
    data.IsShapeBuilt = IsShapeBuilt;
    const auto& all = InnerBoxes();
    data.InnerBoxes.reserve(all.size());
    for (const InnerBox* inner : all) data.InnerBoxes.push_back(inner->GenerateSaveDataInner());
    return data;
}

// Fills in state without calling StatusRefresh itself. A refresh between restoring the counters
// and restoring the inner boxes could see a crossed-off box with unused inner boxes and take it
// for an undo.
void ConstructionBox::RestoreBox(const ConstructionBoxSaveData& data) {
    const Vec3 keep = Object().localPosition;
    Restore(data);
    Object().localPosition = keep;
    isAvailable_ = data.IsAvailable;
    IsShapeBuilt = data.IsShapeBuilt;
    const std::vector<InnerBox*>& inner = InnerBoxes();
    // Records are matched to inner boxes by child order; if the counts differ, the surplus on
    // either side is ignored.
    for (std::size_t k = 0; k < inner.size() && k < data.InnerBoxes.size(); ++k) inner[k]->RestoreInner(data.InnerBoxes[k]);
}

}  // namespace rh
