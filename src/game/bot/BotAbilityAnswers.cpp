/*
 * Answers a waiting ability popup with at most one button press or toggle per call, through the
 * popup's own controls. Step first checks that a visible building popup really waits for an
 * answer, then tries its yes and no buttons, and otherwise uses the content's accept and decline
 * buttons that ControlsOf finds. No state is kept between calls: what an earlier call turned on is
 * read back from the toggles, so repeated calls move the answer forward.
 */
#include "game/bot/BotAbilityAnswers.h"

#include <vector>

#include "abilities/BuildingInGamePopup.h"
#include "abilities/BuildingModalAbility.h"
#include "abilities/ChooseResourceToGainContent.h"
#include "abilities/GenericTextAndSelectableDiceContent.h"
#include "abilities/ModernFarmContent.h"
#include "abilities/MythicTreeContent.h"
#include "abilities/RerollNumberOfResourceDiceWithResultContent.h"
#include "abilities/RerollResourceNumberOfTimesContent.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/PopupsManager.h"
#include "village/BuildingController.h"

namespace rh {

namespace {

/// Chance in percent that the bot declines an ability it could use.
constexpr int kDeclinePercent = 20;
/// Chance in percent that, with something chosen, it chooses one more before accepting.
constexpr int kMorePercent = 40;

bool Usable(const Button* b) { return b && b->IsActiveAndEnabled() && b->IsInteractable(); }

// Tests nothing itself: the caller must have found the button usable, which also rules out null.
void Press(Button* b) { b->Click(); }

/// The content's accept button and its decline button (the other one of its buttons section).
struct Controls {
    Button* accept = nullptr;
    Button* decline = nullptr;
};

// Gives the first button of the section that is not accept, or null. It may be one that cannot be
// pressed now, so Step tests it before pressing.
Button* OtherButton(SceneObject* section, const Button* accept) {
    if (!section) return nullptr;
    for (Button* b : section->GetComponentsInChildren<Button>(true))
        if (b != accept) return b;
    return nullptr;
}

// A content type has to be listed here for its accept and decline to be found. Any other type
// gives two nulls, on which Step returns false.
Controls ControlsOf(BuildingContent* content) {
    if (auto* c = dynamic_cast<GenericTextAndSelectableDiceContent*>(content))
        return {c->ButtonExecute, OtherButton(c->ButtonsSection, c->ButtonExecute)};
    if (auto* c = dynamic_cast<RerollNumberOfResourceDiceWithResultContent*>(content))
        return {c->ButtonReroll, OtherButton(c->ButtonsSection, c->ButtonReroll)};
    if (auto* c = dynamic_cast<RerollResourceNumberOfTimesContent*>(content))
        return {c->ButtonReroll, OtherButton(c->ButtonsSection, c->ButtonReroll)};
    if (auto* c = dynamic_cast<MythicTreeContent*>(content))
        return {c->ButtonTrade, OtherButton(c->ButtonsSection, c->ButtonTrade)};
    if (auto* c = dynamic_cast<ModernFarmContent*>(content)) return {c->ButtonOk, OtherButton(c->ButtonsSection, c->ButtonOk)};
    if (auto* c = dynamic_cast<ChooseResourceToGainContent*>(content))
        return {c->ButtonOk, OtherButton(c->ButtonsSection, c->ButtonOk)};
    return {};
}

}  // namespace

bool BotAbilityAnswers::Step(Engine& engine) {
    Popup* shown = PopupsManager::ActivePopupIn(engine);
    auto* popup = dynamic_cast<BuildingInGamePopup*>(shown);
    if (!popup || !popup->IsVisible()) return false;
    BuildingContent* content = popup->Content();
    BuildingController* building = content ? content->Building() : nullptr;
    // The ability of the stage that opened the popup: before or after the roll; or a building
    // just built asking for its resource.
    const BuildingModalAbility* ability = nullptr;
    // A null building leaves ability null. The result is only tested for null below, so it does
    // not matter which stage is found last.
    for (BuildingAbilityStage stage : {BuildingAbilityStage::PostRoll, BuildingAbilityStage::PreRoll})
        if (const auto* a = building ? dynamic_cast<const BuildingModalAbility*>(building->ModalAbility(stage)) : nullptr;
            a && a->IsAwaitingAnswer())
            ability = a;
    const auto* choice = dynamic_cast<const ChooseResourceToGainContent*>(content);
    if (!ability && !(choice && choice->IsSelectorVisible())) return false;
    Random& rng = engine.Rng();
    // A plain question: the popup's own yes or no.
    if (Usable(popup->ButtonYes) || Usable(popup->ButtonNo)) {
        Button* answer = rng.Range(0, 100) < kDeclinePercent ? popup->ButtonNo : popup->ButtonYes;
        // The drawn answer may be missing or disabled. The enclosing test guarantees that at least
        // one of the two is usable, so the fallback can be pressed.
        if (!Usable(answer)) answer = Usable(popup->ButtonYes) ? popup->ButtonYes : popup->ButtonNo;
        Press(answer);
        return true;
    }
    const Controls controls = ControlsOf(content);
    if (!controls.accept && !controls.decline) return false;
    if (Usable(controls.decline) && rng.Range(0, 100) < kDeclinePercent) {
        Press(controls.decline);
        return true;
    }
    std::vector<Toggle*> free;
    for (Toggle* t : popup->Object().GetComponentsInChildren<Toggle>())
        if (t->IsActiveAndEnabled() && t->IsInteractable() && !t->IsOn()) free.push_back(t);
    const bool canAccept = Usable(controls.accept);
    // With decline, accept and a free toggle all usable, a call declines in 20% of cases, turns on
    // one more in 32% (40% of the other 80%) and accepts in 48%. While accept is not usable, a
    // toggle is turned on without a draw.
    if (!free.empty() && (!canAccept || rng.Range(0, 100) < kMorePercent)) {
        free[static_cast<std::size_t>(rng.Range(0, static_cast<int>(free.size())))]->SetIsOn(true);
        return true;
    }
    if (canAccept) {
        Press(controls.accept);
        return true;
    }
    // Reached when nothing is left to turn on and accept is not usable: declining is then the one
    // way to answer.
    if (Usable(controls.decline)) {
        Press(controls.decline);
        return true;
    }
    return false;
}

}  // namespace rh
