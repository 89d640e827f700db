// Arbitrary bytes as a language file, read as the localisation loader reads "fr.json" beside
// a fixed English table, then every term translated in both languages with parameters filled.
// Faults may be reported; nothing may crash, hang or leak.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/assets/ContentFault.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/i18n/ParameterProvider.h"

namespace {

constexpr std::string_view kEnglish = R"({"code": "en", "name": "English", "terms": {
    "Play": "Play", "Round": "Round {[round]} of {[rounds_total]}", "nested": "{[{[round]}]}"}})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rh::LocalizationTable table;
    rh::ContentFaults faults;
    if (!rh::LocalizationLoader::LoadText(table, kEnglish, "i18n/en.json", faults)) __builtin_trap();
    rh::LocalizationLoader::LoadText(table, bytes, "i18n/fr.json", faults);
    for (const auto& f : faults) (void)f.ToString();
    for (const char* code : {"fr", "en"}) {
        table.SetLanguage(code);
        if (const auto* terms = table.TermsOf(code))
            for (const auto& [term, text] : *terms) (void)table.Translate(term);
        (void)table.Translate("Round");
        (void)table.Translate("no such term");
    }
    return 0;
}
