// Arbitrary bytes as label markup. Parsing never fails: every input gives runs, and the size
// scale of every run keeps to its bounds however size tags nest.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view markup(reinterpret_cast<const char*>(data), size);
    const auto runs = rh::RichText::Parse(markup);
    for (const auto& run : runs)
        if (!(run.style.sizeScale >= rh::RichText::kMinSizeScale &&
              run.style.sizeScale <= rh::RichText::kMaxSizeScale))
            std::abort();
    (void)rh::RichText::Describe(runs);
    return 0;
}
