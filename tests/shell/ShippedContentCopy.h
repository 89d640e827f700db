#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/storage/TempFolder.h"
#include "shell/ContentAudit.h"
#include "game/GameTypes.h"

namespace rh::test {

/// A copy of the shipped content in a fresh folder, to be changed one fault at a time and
/// checked as --check-content checks it (the game's audit included).
class ShippedContentCopy {
public:
    ShippedContentCopy() {
        std::filesystem::copy(ROLLHAVEN_TEST_CONTENT, Dir(), std::filesystem::copy_options::recursive);
    }
    std::filesystem::path Dir() const { return folder_.Path(); }

    void Write(const std::string& file, const std::string& text) const {
        std::ofstream(Dir() / file) << text;
    }
    void Remove(const std::string& file) const { std::filesystem::remove(Dir() / file); }
    /// Sets the value at a JSON pointer of a content file (a new key or a replaced value).
    void Patch(const std::string& file, const std::string& pointer, const nlohmann::json& value) const {
        std::ifstream in(Dir() / file);
        nlohmann::json doc = nlohmann::json::parse(in);
        doc[nlohmann::json::json_pointer(pointer)] = value;
        std::ofstream(Dir() / file) << doc.dump(1);
    }
    /// Every fault and warning, one "FILE: PATH: reason" line each (warnings prefixed).
    std::string Check() const {
        ComponentRegistry registry;
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        ContentLoader loader(registry);
        ContentAudit::AddTo(loader);
        std::string lines;
        for (const auto& f : loader.CheckAll(Dir()))
            lines += (f.warning ? "warning: " : "") + f.ToString() + "\n";
        return lines;
    }

private:
    TempFolder folder_;
};

}  // namespace rh::test
