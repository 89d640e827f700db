// Arbitrary text through the settings loader, as AppSettings::Load reads the settings entry.
// Anything may be refused with an exception; nothing may crash, hang or leak. A record that
// reads must write and read back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "persistence/SettingsData.h"
#include "platform/storage/XmlRecordSerializer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string written;
    try {
        const auto record = rh::XmlRecordSerializer::FromXml<rh::SettingsData>(text);
        written = rh::XmlRecordSerializer::ToXml(record);
    } catch (const std::exception&) {
        return 0;  // refused: the defaults are used and the text is kept aside
    }
    const auto again = rh::XmlRecordSerializer::FromXml<rh::SettingsData>(written);
    if (rh::XmlRecordSerializer::ToXml(again) != written) std::abort();
    return 0;
}
