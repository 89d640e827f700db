/*
 * Gives each persistence test its own temp data folder, a key-value store on it and profile stores
 * built over both, with alerts recorded and log output captured. SetUp builds the key-value store
 * before the profile stores, which take a reference to it. A test that needs a cloud calls
 * UseCloud, which rebuilds the stores over a second folder, and then Settle to drain the pending
 * jobs.
 */
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "persistence/PersistentStores.h"
#include "platform/app/NativeAlert.h"
#include "platform/log/Log.h"
#include "platform/storage/FolderSavedGames.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/storage/TempFolder.h"

namespace rh::test {

// Records the alerts instead of showing them.
struct RecordingAlert : NativeAlert {
    std::vector<std::pair<std::string, std::string>> shown;
    void Show(const std::string& caption, const std::string& message) override { shown.emplace_back(caption, message); }
};

// A data folder with its key-value store and the profile stores on it, the log captured. The
// cloud is off until UseCloud points it at a folder.
class StoresFixture : public ::testing::Test {
protected:
    void SetUp() override {
        Log::SetEchoToStderr(false);
        Log::SetCapture(true);
        Log::ClearCaptured();
        keyValues = std::make_unique<KeyValueStore>(data.Path());
        stores = std::make_unique<PersistentStores>(data.Path(), *keyValues, nullptr, &alert);
    }
    void TearDown() override {
        // The stores go first because they were handed the cloud's raw pointer.
        stores.reset();
        cloud.reset();
        Log::SetCapture(false);
        Log::ClearCaptured();
        Log::SetEchoToStderr(true);
    }

    void UseCloud(const std::filesystem::path& folder) {
        // Replacing cloud frees the object from an earlier call, so the stores that were given its
        // pointer must be gone by then.
        stores.reset();
        cloud = std::make_unique<FolderSavedGames>(folder);
        stores = std::make_unique<PersistentStores>(data.Path(), *keyValues, cloud.get(), &alert);
    }
    // Waits for every cloud job and delivers its answer, as frames would.
    void Settle() {
        if (cloud) cloud->Drain();
    }

    std::filesystem::path ProfilePath() const { return data.Path() / "profile.sav"; }

    // A file that cannot be opened reads as an empty string, the same as an empty file.
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    static ProfileData SampleProfile() {
        ProfileData data;
        // U+00E9 takes two bytes in UTF-8, so round trips cover text beyond ASCII.
        data.Nick = "Ada \xC3\xA9";
        data.Stars = 4;
        data.GamesPlayed = 7;
        data.GamesWon = 5;
        data.GlobalScore = 130;
        data.progressInfo.resize(2);
        data.progressInfo[0].ResetToDefault(0);
        data.progressInfo[0].AllBuldingsUnlock();
        data.progressInfo[0].HighScore = 80;
        data.progressInfo[1].ResetToDefault(3);
        data.progressInfo[1].BuildingUnlock(2);
        data.progressInfo[1].HighScore = 50;
        return data;
    }

    // Members are destroyed in reverse order, so the folder declared first outlives everything
    // that works in it.
    TempFolder data;
    RecordingAlert alert;
    std::unique_ptr<KeyValueStore> keyValues;
    std::unique_ptr<FolderSavedGames> cloud;
    std::unique_ptr<PersistentStores> stores;
};

}  // namespace rh::test
