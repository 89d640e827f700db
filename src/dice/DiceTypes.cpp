/*
 * Tells the component registry which content fields and actions each dice type has, and how they
 * are loaded. Plain fields are bound straight to members, while lists with one entry per die face
 * go through PerFaceField or BoundedListField with the face count as the required size.
 * PerFaceField decodes into a temporary list and writes the member only when no fault was found.
 * The quoted names are the keys content uses, so renaming one breaks the content that has it.
 */
#include "dice/DiceTypes.h"

#include <nlohmann/json.hpp>

#include "dice/DiceAppearance.h"
#include "dice/DiceDummy.h"
#include "dice/DicePreview.h"
#include "dice/DicePreviewController.h"
#include "dice/DiceResourceConfig.h"
#include "dice/DiceWorkerConfig.h"
#include "dice/RollerCaption.h"
#include "dice/RollerController.h"
#include "dice/RollerShowcase.h"
#include "dice/SelectableDice.h"
#include "platform/ui/Toggle.h"
#include "shell/MyTweenScalePunch.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/physics/DieFaces.h"
#include "platform/content/Template.h"
#include "platform/render/DiceTableView.h"
#include "platform/render/DieView.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "treasury/Resource.h"
#include "shell/MyTweenColor.h"

namespace rh {

namespace {

/// A loader of a list with one entry per die face (exactly six), decoded as the member's type.
template <class V, class C> auto PerFaceField(std::vector<V> C::*member) {
    // member is captured by value because the loader runs after PerFaceField has returned.
    return [member](auto& object, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
        constexpr auto kFaces = static_cast<std::size_t>(DieFaces::kCount);
        // Both shape checks return before anything is decoded, so a list of the wrong size gives
        // one fault for the whole list and none for its entries.
        if (!j.is_array()) return ctx.Fault(path, "expected an array of one entry per face, found " + JsonKind(j));
        if (j.size() != kFaces)
            return ctx.Fault(path, j.empty() ? std::string("a die with no faces: expected 6 entries")
                                             : "a die has 6 faces: expected 6 entries, found " + std::to_string(j.size()));
        // The decoder reports into a list of its own, so found holds this field's faults alone.
        // The caller's list may already hold faults of other fields, and its size would not tell
        // whether this one failed.
        ContentFaults found;
        LoadContext local = ctx;
        local.faults = &found;
        std::vector<V> values;
        DecodeField(j, values, local, path);
        // Without a caller's list the faults go unreported, but they still keep the member from
        // being written below.
        if (ctx.faults) ctx.faults->insert(ctx.faults->end(), found.begin(), found.end());
        // One bad entry out of six leaves the member with its former value; the five good ones are
        // not used. static_cast checks nothing at run time, so this loader must be registered only
        // for C or a type derived from it.
        if (found.empty()) static_cast<C&>(object).*member = std::move(values);
    };
}

}  // namespace

void RegisterDiceTypes(ComponentRegistry& registry) {
    // A die has six faces, so every per-face list has six entries: a shorter one leaves faces
    // that show or give nothing, an empty one a die with no faces at all.
    constexpr auto kFaces = static_cast<std::size_t>(DieFaces::kCount);
    registry.RegisterAsset<DiceAppearance>("DiceAppearance")
        .Loader("Faces", PerFaceField(&DiceAppearance::Faces));
    // Both lists are held to six entries, so in content that loads without faults each resource
    // has a quantity at the same index when BuildResults pairs them.
    registry.Register<DiceResourceConfig>("DiceResourceConfig")
        .Field("Appearance", &DiceResourceConfig::Appearance)
        .Field("DummyTemplate", &DiceResourceConfig::DummyTemplate)
        .Loader("ResultResources", PerFaceField(&DiceResourceConfig::ResultResources))
        .Loader("ResultQuantities", BoundedListField(&DiceResourceConfig::ResultQuantities, kFaces, kFaces, 0,
                                                     content_bounds::kQuantity));
    // A worker face is given by one number, so a single list does and there is nothing to pair by
    // index.
    registry.Register<DiceWorkerConfig>("DiceWorkerConfig")
        .Field("Appearance", &DiceWorkerConfig::Appearance)
        .Field("DummyTemplate", &DiceWorkerConfig::DummyTemplate)
        .Loader("Results", BoundedListField(&DiceWorkerConfig::Results, kFaces, kFaces, 0, content_bounds::kQuantity));

    // Toggle and Image are members of the base SelectableItem; a pointer to a base member also
    // works on the derived type, so they are bound here beside SelectableDice's own tween.
    registry.Register<SelectableDice>("SelectableDice")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image)
        .Field("PunchTween", &SelectableDice::PunchTween);

    // The die's body and view are made at run time; content names only the look.
    registry.Register<DiceDummy>("DiceDummy").Field("Appearance", &DiceDummy::Appearance);
    // DieView has no content fields, yet registering it lets a template carry one, which
    // DiceDummy::Awake then uses in place of adding its own.
    registry.Register<DieView>("DieView");
    registry.Register<DiceTableView>("DiceTableView")
        .Field("ground", &DiceTableView::ground)
        .Field("groundFill", &DiceTableView::groundFill);

    registry.Register<DicePreview>("DicePreview").Field("preview", &DicePreview::preview);
    // Flush needs no arguments, so content can call it by name; Setup takes a list of dice and is
    // left to code.
    registry.Register<DicePreviewController>("DicePreviewController")
        .Field("DicePreviewTemplate", &DicePreviewController::DicePreviewTemplate)
        .Field("Spacing", &DicePreviewController::Spacing)
        .Action("Flush", &DicePreviewController::Flush);
    registry.Register<RollerCaption>("RollerCaption")
        .Field("Term", &RollerCaption::Term)
        .Field("Target", &RollerCaption::Target);

    registry.Register<RollerShowcase>("RollerShowcase").Field("Roller", &RollerShowcase::Roller);
    // In this chain DicePreviewController names a field of RollerController, not the component
    // type registered above.
    registry.Register<RollerController>("RollerController")
        .Field("RollTimeScale", &RollerController::RollTimeScale)
        .Field("ForceMin", &RollerController::ForceMin)
        .Field("ForceMax", &RollerController::ForceMax)
        .Field("SpinMax", &RollerController::SpinMax)
        .Field("StartPosition", &RollerController::StartPosition)
        .Field("OffsetY", &RollerController::OffsetY)
        .Field("OffsetX", &RollerController::OffsetX)
        .Field("OffsetZ", &RollerController::OffsetZ)
        .Field("PlacedPosition", &RollerController::PlacedPosition)
        .Field("PlacedOffset", &RollerController::PlacedOffset)
        .Field("ButtonClose", &RollerController::ButtonClose)
        .Field("ButtonRoll", &RollerController::ButtonRoll)
        .Field("ButtonReroll", &RollerController::ButtonReroll)
        .Field("ButtonRerollTxt", &RollerController::ButtonRerollTxt)
        .Field("ButtonRerollLocalizedString", &RollerController::ButtonRerollLocalizedString)
        .Field("GroundMesh", &RollerController::GroundMesh)
        .Field("GroundFillMesh", &RollerController::GroundFillMesh)
        .Field("DicePreviewController", &RollerController::DicePreviewController)
        .Field("FadeInTween", &RollerController::FadeInTween)
        .Field("FadeOutTween", &RollerController::FadeOutTween)
        .Field("RollSfx", &RollerController::RollSfx)
        .Field("ResultSfx", &RollerController::ResultSfx)
        .Action("Roll", &RollerController::Roll)
        .Action("Close", &RollerController::Close)
        .Action("Deactivate", &RollerController::Deactivate)
        .Action("StageDone", &RollerController::StageDone);
}

}  // namespace rh
