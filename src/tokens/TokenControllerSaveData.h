#pragma once

#include <string>

namespace rh {

/// One claimed favor token in the game save (EmpireSaveData.tokenControllersData). The token
/// work derives it from the sheet elements' EmpireElementSaveData, whose fields then come first;
/// for now it holds the token's asset name only.
struct TokenControllerSaveData {
    static constexpr const char* kTypeName = "TokenControllerSaveData";

    std::string TokenName;

    template <class V>
    void Fields(V& v) {
        v("TokenName", TokenName);
    }
};

}  // namespace rh
