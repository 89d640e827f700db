#pragma once

#include <vector>

namespace rh {

class BuildingController;
class Button;
class Dice;
class ItemsSelectorMulti;
class SceneObject;

/// Small shared pieces of the ability contents.
namespace content_helpers {

/// A game is running in the building's engine.
bool IsGameRunning(const BuildingController& building);
/// The building's post-roll ability opened the popup and waits for its answer.
bool IsPostRollAnswerPending(const BuildingController& building);
void SetShown(SceneObject* object, bool shown);
void SetInteractable(Button* button, bool interactable);
/// Offers up to `most` of `dice` in `selector`, with the buttons shown. With no die to offer
/// the selector is emptied and hidden, and the buttons stay shown only while the building's
/// post-roll ability waits for its answer: a waiting ability can still be declined.
void DiceChoiceRefresh(const BuildingController* building, ItemsSelectorMulti* selector, SceneObject* buttons,
                       const std::vector<Dice*>& dice, int most);

}  // namespace content_helpers

}  // namespace rh
