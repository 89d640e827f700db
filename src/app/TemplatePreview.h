#pragma once

#include <string>

namespace rh {

class Engine;
class TemplateLibrary;

/// Shows one template over the running scene so it can be looked at in a screenshot: the
/// game's layers (texts, configuration, fade, popups) are built first when the content has
/// them, then the chosen template; a popup is opened through the popups layer, the game
/// summary with sample results, the village info window and the building preview on the
/// profile's first locked set (else its first). False, with the reason, when the template is unknown.
bool ShowTemplatePreview(Engine& engine, const TemplateLibrary& templates, const std::string& name,
                         std::string* error);

}  // namespace rh
