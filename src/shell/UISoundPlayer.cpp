/*
 * Turns named interface sounds into plays on the AudioManager. Each sound method hands With a
 * small lambda that picks one effect; With finds the manager and runs the lambda, or does nothing
 * when there is none. The component offers itself in the engine's services from Awake until
 * OnDestroy.
 */
#include "shell/UISoundPlayer.h"

#include "platform/scene/Engine.h"
#include "platform/scene/SceneService.h"
#include "shell/AudioManager.h"

namespace rh {

UISoundPlayer* UISoundPlayer::Instance(Engine& engine) { return SceneService<UISoundPlayer>(engine); }

void UISoundPlayer::Awake() { GetEngine().Services().Provide<UISoundPlayer>(this, Object().Ref()); }

void UISoundPlayer::OnDestroy() { GetEngine().Services().Withdraw<UISoundPlayer>(this); }

// The manager is looked up at each call, so no pointer to it is kept that could outlive it. The
// template's body can stand here instead of in the header because its callers are all below.
template <class F> void UISoundPlayer::With(F&& play) {
    if (AudioManager* audio = AudioManager::Instance(GetEngine())) play(*audio);
}

void UISoundPlayer::Tap() { With([](AudioManager& a) { a.Play(a.Tap); }); }
void UISoundPlayer::Back() { With([](AudioManager& a) { a.Play(a.Back); }); }
void UISoundPlayer::Confirm() { With([](AudioManager& a) { a.Play(a.Confirm); }); }
void UISoundPlayer::Cancel() { With([](AudioManager& a) { a.Play(a.Cancel); }); }
void UISoundPlayer::Tick() { With([](AudioManager& a) { a.Play(a.Tick); }); }
void UISoundPlayer::Toggle() { With([](AudioManager& a) { a.Play(a.Toggle); }); }
void UISoundPlayer::PanelSwooshIn() { With([](AudioManager& a) { a.Play(a.PanelSwooshIn); }); }
void UISoundPlayer::PanelSwooshOut() { With([](AudioManager& a) { a.Play(a.PanelSwooshOut); }); }
void UISoundPlayer::PopupShow() { With([](AudioManager& a) { a.Play(a.PopupShow); }); }
void UISoundPlayer::PopupHide() { With([](AudioManager& a) { a.Play(a.PopupHide); }); }
// The gameplay sounds drop their prefix on the manager's side: GameplayUndo plays Undo, and the
// next two follow suit.
void UISoundPlayer::GameplayUndo() { With([](AudioManager& a) { a.Play(a.Undo); }); }
void UISoundPlayer::GameplayTurnEnd() { With([](AudioManager& a) { a.Play(a.TurnEnd); }); }
void UISoundPlayer::GameplayClaim() { With([](AudioManager& a) { a.Play(a.Claim); }); }

}  // namespace rh
