#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "persistence/AppConfig.h"
#include "persistence/GameSaveManager.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"

namespace rh::test {

// A data folder of its own for the save service, the log captured, and an engine whose scene
// may hold an AppConfig (none unless the test adds one).
class GameSaveFixture : public ::testing::Test {
protected:
    void SetUp() override {
        saves.emplace(engine, folder.Path());
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
    }
    void TearDown() override {
        saves.reset();
        Log::SetCapture(false);
        Log::ClearCaptured();
        Log::SetEchoToStderr(true);
    }

    AppConfig& AddConfig() { return engine.CreateObject("Config").AddComponent<AppConfig>(); }

    std::filesystem::path SavePath() const { return folder.Path() / "auto.sav"; }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    TempFolder folder;
    Engine engine;
    std::optional<GameSaveManager> saves;
};

}  // namespace rh::test
