#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/render/ScreenshotService.h"

namespace rh {

/// Screenshots read back from an SDL renderer. The front end calls CaptureDrawnFrame after
/// it has drawn a frame and before presenting it (the back buffer is undefined after the
/// present); every request made before that call is answered with that frame.
class SdlScreenshotService : public ScreenshotService {
public:
    SdlScreenshotService(SDL_Renderer* renderer, std::filesystem::path folder);

    const std::filesystem::path& Folder() const override { return folder_; }
    void SaveNextFrame(const std::string& fileName, Done done) override;
    bool HasRequests() const { return !requests_.empty(); }

    /// Writes the renderer's current frame for every waiting request, then calls them back.
    void CaptureDrawnFrame();

private:
    struct Request {
        std::string fileName;
        Done done;
    };
    /// Writes the frame as PNG at path (through a temporary file beside it). Empty on
    /// success, else the reason.
    std::string Write(SDL_Surface& frame, const std::filesystem::path& path) const;

    SDL_Renderer* renderer_;
    std::filesystem::path folder_;
    std::vector<Request> requests_;
};

}  // namespace rh
