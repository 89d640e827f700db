#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "platform/scene/EngineSystem.h"

namespace rh {

/// Saves a picture of what the player sees. A front end that draws provides it (added to
/// the engine as a system, so game code finds it with GetSystem); an engine without one
/// (headless, tests) cannot take screenshots.
///
/// SaveNextFrame asks for the next frame the front end draws to be written as a PNG named
/// fileName in Folder(); done runs on the main thread once it is written or has failed,
/// with the file's full path or the reason. fileName must be a plain file name (no folder
/// part), otherwise done reports the fault at once and nothing is written.
class ScreenshotService : public EngineSystem {
public:
    using Done = std::function<void(bool saved, const std::string& pathOrReason)>;

    TickPhase Phase() const override { return TickPhase::Late; }
    void Tick(Engine&) override {}

    virtual const std::filesystem::path& Folder() const = 0;
    virtual void SaveNextFrame(const std::string& fileName, Done done) = 0;

    /// Whether name is a plain file name: not empty, no separator, not "." or "..".
    static bool IsPlainFileName(const std::string& name) {
        if (name.empty() || name == "." || name == "..") return false;
        return name.find_first_of("/\\") == std::string::npos && name.find('\0') == std::string::npos;
    }
};

}  // namespace rh
