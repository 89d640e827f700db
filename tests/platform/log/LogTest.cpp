/*
 * Checks the format of log lines in both outputs, a file and an in-memory capture, and that a path
 * which cannot be opened is refused.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace rh {
namespace {

TEST(Log, InfoAndWarningLinesGoToTheFileAndTheCapture) {
    const auto path = std::filesystem::temp_directory_path() / ("rollhaven-log-test-" + std::to_string(::getpid()));
    std::filesystem::remove(path);
    Log::SetEchoToStderr(false);
    Log::SetCapture(true);
    Log::ClearCaptured();
    ASSERT_TRUE(Log::SetFile(path.string()));
    Log::Info("game saved");
    Log::Warning("Unable to save game: disk full");
    // The file is detached before it is read back. Turning capture off does not discard the
    // captured lines, which are compared further down.
    Log::SetFile("");
    Log::SetCapture(false);
    Log::SetEchoToStderr(true);

    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_EQ(text.str(), "I game saved\nW Unable to save game: disk full\n");
    EXPECT_EQ(Log::Captured(), text.str());
    std::filesystem::remove(path);
}

TEST(Log, UnwritableFileIsRefused) {
    EXPECT_FALSE(Log::SetFile("/nonexistent-folder/for/sure/rollhaven.log"));
    Log::SetFile("");
}

}  // namespace
}  // namespace rh
