// Arbitrary bytes as an SVG sprite file, through the engine's check that --check-content runs
// on every sprite. A verdict, never a crash, hang or leak; the same bytes give the same verdict.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/render/SvgSpriteCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string first = rh::SvgSpriteCheck::ProblemOfText(text);
    if (rh::SvgSpriteCheck::ProblemOfText(text) != first) std::abort();
    return 0;
}
