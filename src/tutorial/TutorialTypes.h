#pragma once

namespace rh {

class ComponentRegistry;

/// The tutorial's content types: the game's tutorial state with its open-step lists, the
/// tutorial's pages and its popup, and the menu's tutorial prompt.
void RegisterTutorialTypes(ComponentRegistry& registry);

}  // namespace rh
