#pragma once

#include <string>

#include "sheet/EmpireElementSaveData.h"

namespace rh {

/// One claimed favor token in the game save (EmpireSaveData.tokenControllersData): the sheet
/// element's base fields first, then the token by its asset name.
struct TokenControllerSaveData : EmpireElementSaveData {
    static constexpr const char* kTypeName = "TokenControllerSaveData";

    std::string TokenName;

    template <class V>
    void Fields(V& v) {
        EmpireElementSaveData::Fields(v);
        v("TokenName", TokenName);
    }

    bool operator==(const TokenControllerSaveData& other) const {
        return EmpireElementSaveData::operator==(other) && TokenName == other.TokenName;
    }
};

}  // namespace rh
