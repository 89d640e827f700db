#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "persistence/VillageSetProgress.h"

namespace rh {

/// The player's lasting record, the content of the profile file (its XML elements are these
/// fields, in this order).
struct ProfileData {
    static constexpr const char* kTypeName = "ProfileData";

    /// The empire's name; empty in a fresh record.
    std::string Nick;
    /// Stars available for unlocking village sets; never below 0 after a spend.
    std::int32_t Stars = 0;
    /// Games started.
    std::int32_t GamesPlayed = 0;
    /// Games that reached their summary.
    std::int32_t GamesWon = 0;
    /// Sum of the high scores of every village set.
    std::int32_t GlobalScore = 0;
    /// One entry per village set of the library, in the library's order (after a merge), then
    /// any kept entries of sets the library lacks.
    std::vector<VillageSetProgress> progressInfo;

    template <class V>
    void Fields(V& v) {
        v("Nick", Nick);
        v("Stars", Stars);
        v("GamesPlayed", GamesPlayed);
        v("GamesWon", GamesWon);
        v("GlobalScore", GlobalScore);
        v("progressInfo", progressInfo);
    }

    /// One reset entry per village set id, in the order given (the library's).
    static std::vector<VillageSetProgress> GenerateDefaultProgressInfo(const std::vector<std::int32_t>& villageSetIds);
    /// Replaces progressInfo by the default list of those sets, each set taking the values of
    /// the first stored entry with its id; entries of sets not listed are kept after them, in
    /// their stored order (first of each id), so a profile from a build with more sets loses
    /// nothing.
    void UpdateProgressInfo(const std::vector<std::int32_t>& villageSetIds);
    /// Copies every field of other (the progress as a new list of the same entries).
    void Set(const ProfileData& other) { *this = other; }

    bool operator==(const ProfileData&) const = default;
};

}  // namespace rh
