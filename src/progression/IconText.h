#pragma once

#include <string>

#include "platform/i18n/LocalizationTable.h"
#include "shell/AppText.h"

namespace rh {

/// An inline icon of the game's texts ("star", "vp") followed by a number, as the progress
/// views show counts: the "{[icon]}" parameter filled without translating anything.
inline std::string IconText(Engine& engine, const std::string& icon, long long number) {
    const std::string markup = AppText::Table(engine).ApplyParameters("{[" + icon + "]}");
    return AppText::Parse(engine, markup) + " " + std::to_string(number);
}

}  // namespace rh
