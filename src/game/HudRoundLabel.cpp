#include "game/HudRoundLabel.h"

#include "game/HudController.h"
#include "game/HudHost.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"

namespace rh {

namespace {
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void HudRoundLabel::Refresh() {
    if (!Label) return;
    const HudController* hud = HudController::Find(*this);
    const HudHost* host = hud ? hud->Host() : nullptr;
    const auto info = host ? host->CurrentRound() : std::nullopt;
    if (!info) {
        Label->SetText("");
        return;
    }
    const bool last = info->round + 1 >= info->roundsTotal;
    std::string text = AppText::Translate(last ? TermLast : Term);
    // The table fills these from the scene's AppText when there is one; the host's numbers
    // are the same, and they also serve a HUD shown without it.
    ReplaceAll(text, "{[round]}", std::to_string(info->round + 1));
    ReplaceAll(text, "{[rounds_total]}", std::to_string(info->roundsTotal));
    Label->SetText(text);
    Label->color = last ? ColorLast : Color;
}

}  // namespace rh
