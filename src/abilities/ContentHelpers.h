#pragma once

namespace rh {

class BuildingController;
class Button;
class SceneObject;

/// Small shared pieces of the ability contents.
namespace content_helpers {

/// A game is running in the building's engine.
bool IsGameRunning(const BuildingController& building);
/// The building's post-roll ability opened the popup and waits for its answer.
bool IsPostRollAnswerPending(const BuildingController& building);
void SetShown(SceneObject* object, bool shown);
void SetInteractable(Button* button, bool interactable);

}  // namespace content_helpers

}  // namespace rh
