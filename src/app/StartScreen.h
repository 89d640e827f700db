#pragma once

#include <string>

#include "platform/scene/ActionList.h"

namespace rh {

class AudioBackend;
class Button;
class Engine;
class Label;
class SceneObject;

/// The first screen: the game's name over the village art, a line with inline resource icons,
/// and the Play, Resume and Quit buttons.
///
/// Built in code for now, from the engine's UI components only (canvas, rect transforms,
/// images, labels, buttons, an opacity group), so it can move to a content template as it
/// stands once templates load: every value here is one a template would carry.
class StartScreen {
public:
    /// Builds the screen as a new root object. `audio` (optional) plays the button clicks.
    explicit StartScreen(Engine& engine, AudioBackend* audio = nullptr);

    SceneObject& Root() const { return *root_; }
    Button& Play() const { return *play_; }
    Button& Resume() const { return *resume_; }
    Button& Quit() const { return *quit_; }
    Label& Tagline() const { return *tagline_; }

private:
    SceneObject* root_ = nullptr;
    Button* play_ = nullptr;
    Button* resume_ = nullptr;
    Button* quit_ = nullptr;
    Label* tagline_ = nullptr;
};

}  // namespace rh
