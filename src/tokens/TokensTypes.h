#pragma once

namespace rh {

class ComponentRegistry;

/// The favor tokens' content types: the Token asset, the catalogue, the claimed token, the
/// pictures, the selection popup and its chooser, the HUD's token button and the five token
/// popups.
void RegisterTokensTypes(ComponentRegistry& registry);

}  // namespace rh
