/*
 * Queues screenshot requests and answers them together from a single read-back of the renderer.
 * Each accepted request gets its own PNG of that same frame, and its callback receives either the
 * path written or the reason for failure.
 */
#include "platform/sdl/SdlScreenshotService.h"

#include <SDL_image.h>

#include <system_error>

namespace rh {

SdlScreenshotService::SdlScreenshotService(SDL_Renderer* renderer, std::filesystem::path folder)
    : renderer_(renderer), folder_(std::move(folder)) {}

void SdlScreenshotService::SaveNextFrame(const std::string& fileName, Done done) {
    if (!IsPlainFileName(fileName)) {
        // A rejected name is answered at once, inside this call; accepted ones wait for
        // CaptureDrawnFrame.
        if (done) done(false, "not a plain file name: '" + fileName + "'");
        return;
    }
    requests_.push_back({fileName, std::move(done)});
}

std::string SdlScreenshotService::Write(SDL_Surface& frame, const std::filesystem::path& path) const {
    // Written beside and renamed over, so a crash never leaves a torn picture under the name.
    const std::filesystem::path partial = path.string() + ".partial";
    if (IMG_SavePNG(&frame, partial.string().c_str()) != 0) return std::string("cannot write PNG: ") + IMG_GetError();
    std::error_code ec;
    std::filesystem::rename(partial, path, ec);
    if (ec) {
        // The rename failed, so the partial file is removed rather than left in the folder.
        std::filesystem::remove(partial, ec);
        return "cannot move the picture into place: " + ec.message();
    }
    return {};
}

void SdlScreenshotService::CaptureDrawnFrame() {
    if (requests_.empty()) return;
    // The queue is taken out first, so a callback that asks for another picture adds to the next
    // capture and does not disturb the loop below.
    auto requests = std::move(requests_);
    requests_.clear();
    std::string failure;
    int w = 0, h = 0;
    SDL_Surface* frame = nullptr;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) {
        failure = std::string("no frame to read: ") + SDL_GetError();
    } else {
        frame = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!frame)
            failure = std::string("out of memory for the frame: ") + SDL_GetError();
        else if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, frame->pixels, frame->pitch) != 0)
            failure = std::string("cannot read the frame back: ") + SDL_GetError();
    }
    // The folder is made on the first picture (the data folder's "screenshots").
    std::error_code made;
    if (failure.empty() && !requests.empty()) std::filesystem::create_directories(folder_, made);
    for (auto& request : requests) {
        const std::filesystem::path path = folder_ / request.fileName;
        // An empty failure means the frame exists and was read, so dereferencing it is valid here.
        // A failed read gives every request the same reason, while a failed write affects only its
        // own.
        const std::string reason = failure.empty() ? Write(*frame, path) : failure;
        if (request.done) request.done(reason.empty(), reason.empty() ? path.string() : reason);
    }
    if (frame) SDL_FreeSurface(frame);
}

}  // namespace rh
