/*
 * Turns game events into reports on the engine's AchievementsConfig, either a full unlock or a
 * step of progress. The functions are static and keep nothing between calls, so an event that
 * qualifies twice is reported twice. Each handler tests its own condition and does nothing when
 * the engine has no config. ResourceAchievement and AllVillagesOpen hold the two decisions that
 * need more than a comparison of numbers.
 */
#include "progression/AchievementTester.h"

#include <algorithm>

#include "persistence/ProfilesManager.h"
#include "progression/AchievementsConfig.h"
#include "sheet/ConstructionsController.h"

namespace rh {

std::string AchievementTester::ResourceAchievement(const std::string& resourceName) {
    // The match is exact and case-sensitive: "apple" gets the empty string, which the caller takes
    // as nothing to report.
    if (resourceName == "Apple") return kApples;
    if (resourceName == "Wood") return kWood;
    if (resourceName == "Stone") return kStone;
    return {};
}

bool AchievementTester::AllVillagesOpen(const ProfilesManager& profiles) {
    const Profile* profile = profiles.ActivePlayerProfile();
    if (!profile || !profile->Data()) return false;
    const auto& library = profiles.VillageSetIds();
    std::int32_t librarySets = 0;
    for (const VillageSetProgress& progress : profile->Data()->progressInfo) {
        // Kept records of sets this build does not have are not the library's to complete.
        if (std::find(library.begin(), library.end(), progress.VillageSetId) == library.end()) continue;
        // One library set with a locked building settles the answer.
        if (!progress.AllBuildingUnlocked()) return false;
        ++librarySets;
    }
    // With no matching record the loop finds nothing locked, so the count keeps an empty profile
    // from passing as complete.
    return librarySets > 0;
}

void AchievementTester::OnVillageUnlock(Engine& engine, const ProfilesManager& profiles) {
    if (!AllVillagesOpen(profiles)) return;
    if (AchievementsConfig* config = AchievementsConfig::Instance(engine)) config->Unlock(kAllVillages);
}

void AchievementTester::OnBuildingBuilt(Engine& engine) {
    if (AchievementsConfig* config = AchievementsConfig::Instance(engine))
        config->ReportProgress(kBuilder, kBuildingBuiltProgress);
}

void AchievementTester::OnBuildingAbilityResourceGain(Engine& engine, const std::string& resourceName,
                                                      std::int32_t quantity) {
    // Also guards the division below.
    if (quantity == 0) return;
    const std::string name = ResourceAchievement(resourceName);
    if (name.empty()) return;
    // A quantity of 4 reports 25, one of 3 about 33.33. The division is done in float and widened
    // afterwards, so the reported double carries float rounding.
    const float percent = 100.0f / static_cast<float>(quantity);
    if (AchievementsConfig* config = AchievementsConfig::Instance(engine))
        config->ReportProgress(name, static_cast<double>(percent));
}

void AchievementTester::OnGameSummary(Engine& engine, std::int32_t victoryPoints) {
    // The bound is inclusive: 100 points unlock, 99 do not.
    if (victoryPoints < kHundredPointsScore) return;
    if (AchievementsConfig* config = AchievementsConfig::Instance(engine)) config->Unlock(kHundredPoints);
}

void AchievementTester::OnRoundEnd(Engine& engine, const ConstructionsController* constructions) {
    if (!constructions) return;
    AchievementsConfig* config = AchievementsConfig::Instance(engine);
    if (!config) return;
    // The tests are independent, so one round's end can unlock several rows. The index pairs
    // kRowTested with kRows, so both arrays and this bound must change together.
    for (int i = 0; i < 3; ++i)
        if (constructions->RowCompletionTest(kRowTested[i])) config->Unlock(kRows[i]);
    if (constructions->BridgestCompletionTest()) config->Unlock(kBridges);
}

}  // namespace rh
