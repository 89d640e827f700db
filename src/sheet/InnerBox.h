#pragma once

#include <cstdint>
#include <vector>

#include "sheet/EmpireElement.h"
#include "sheet/InnerBoxSaveData.h"
#include "treasury/ResourceContainer.h"

namespace rh {

class EmpireServices;

class Button;
class IAvailable;
class ResourceDisplay;
class SceneObject;
struct Finger;

/// One payment inside a construction box (or a building's storage box): a resource cost and
/// some peons. Its cost is the containers of the resource displays among its children, in
/// child order; a box with none costs peons only.
class InnerBox : public EmpireElement {
public:
    /// The box that holds it; set by that box when it collects its inner boxes.
    IAvailable* ParentBox = nullptr;
    std::int32_t Peons = 1;
    /// Shown only while the box is not paid; optional.
    SceneObject* Background = nullptr;
    /// Shown only once the box is paid; optional.
    SceneObject* UsedMark = nullptr;
    /// The button a storage's inner box is tapped through (its click runs OnTapUI); it is
    /// interactable exactly while the box is eligible. Optional.
    Button* TapButton = nullptr;

    std::vector<ResourceContainer> GrabResources() const;
    /// Whether the holder is a construction box (peons for Construct, construction discount)
    /// rather than a storage box (peons for the village sheet, no discount).
    bool IsConstructionPart() const;

    /// Eligible when the holder is available, the peons and resources are there, and the box
    /// is not paid; then the resource displays and the background follow.
    void StatusRefresh() override;
    /// The spend effect of the treasury's last spent container, ending at the box.
    void ConstructionSpend();
    /// A board tap passed on by the construction box: true when it hit this box's collider;
    /// then an eligible box not yet paid gives its spend command.
    bool OnTap(const Finger& finger);
    /// The storage box's button: an eligible box not yet paid gives its storage spend command.
    void OnTapUI();
    /// The spend command for this box (construction or storage, by its holder) when it could
    /// be given now (the bot's and tests' way to act as a tap does); false otherwise.
    bool TapAction();

    /// Refreshes every box of a holder and sums them up: whether any may be paid now, and
    /// whether all are paid (true for none).
    struct Summary {
        bool anyEgible = false;
        bool allUsed = true;
    };
    static Summary RefreshAll(const std::vector<InnerBox*>& boxes);

    InnerBoxSaveData GenerateSaveDataInner() const;
    void RestoreInner(const InnerBoxSaveData& data);

private:
    /// StatusRefresh with the game's services already looked up (RefreshAll looks them up
    /// once for all its boxes, which share one engine).
    void StatusRefreshWith(EmpireServices& empire);
    std::vector<ResourceDisplay*> Displays() const;
    /// The resource displays among the children, in child order, into `out` (cleared first).
    void CollectDisplays(std::vector<ResourceDisplay*>& out) const;
    static std::vector<ResourceContainer> CostOf(const std::vector<ResourceDisplay*>& displays);

    /// Storage StatusRefreshWith reuses from call to call; it holds nothing between calls.
    std::vector<ResourceDisplay*> displaysScratch_;
    std::vector<ResourceContainer> costScratch_;
};

}  // namespace rh
