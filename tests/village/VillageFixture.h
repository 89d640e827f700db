#pragma once

#include <string>

#include "abilities/BuildingInGamePopup.h"
#include "sheet/BuildingStorage.h"
#include "sheet/SheetFixture.h"
#include "sheet/StorageBoxUI.h"
#include "village/BuildingBox.h"
#include "village/BuildingController.h"
#include "village/VillageController.h"

namespace rh::testing_village {

/// The shipped game in its first empire-expanding stage (SheetFixture), with ways to reach
/// the buildings of the first village set and their popups.
class VillageFixture : public testing_sheet::SheetFixture {
protected:
    VillageController& Village() { return *Empire()->Village(); }
    /// The building made from the template of that name.
    BuildingController& Building(const std::string& templateName) {
        SceneObject* o = Village().Object().FindChild(templateName + "(Clone)");
        EXPECT_NE(o, nullptr) << templateName;
        return *o->GetComponent<BuildingController>();
    }
    BuildingBox& BoxOf(const std::string& building, int k) {
        return *Building(building).Boxes().at(static_cast<std::size_t>(k));
    }
    StorageBoxUI& StorageBox(const std::string& building, int k) {
        BuildingStorage* storage = Building(building).Storage();
        EXPECT_NE(storage, nullptr) << building;
        return *storage->Boxes().at(static_cast<std::size_t>(k));
    }
    /// Enough of everything to pay any box of the first set.
    void Plenty() {
        for (const char* r : {"Apple", "Stone", "Wood", "Gold"}) Treasury().Gain({R(r), 6}, false);
        PeonsSet(12);
    }
    /// Builds the building (its boxes paid through their taps from a plenty of everything),
    /// raises it to level (levels only go up), makes it work and empties the treasury.
    BuildingController& Working(const std::string& name, int level = 0) {
        BuildingController& b = Building(name);
        Plenty();
        for (BuildingBox* box : b.Boxes())
            if (!box->IsUsed()) {
                EXPECT_TRUE(box->TapAction()) << name;
            }
        for (int k = b.Level(); k < level; ++k) b.LevelPendingUp();
        b.MakeBuiltWorkingOrApplyLevel();
        EXPECT_TRUE(b.IsWorking()) << name;
        EXPECT_EQ(b.Level(), level);
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        return b;
    }
    /// Taps the building and waits until its popup has come in.
    bool OpenPopup(BuildingController& building) {
        if (!building.OnTap()) return false;
        for (int i = 0; i < 120; ++i) {
            if (PopupsManager::ActivePopupIn(engine) && PopupsManager::ActivePopupIn(engine)->IsVisible()) return true;
            Tick();
        }
        return false;
    }
    /// Presses the popup's own button (Ok) and waits until it has gone.
    bool ClosePopup() {
        Popup* popup = PopupsManager::ActivePopupIn(engine);
        if (!popup || !popup->ButtonOk) return false;
        popup->ButtonOk->Click();
        for (int i = 0; i < 120 && popup->Object().ActiveSelf(); ++i) Tick();
        return PopupsManager::ActivePopupIn(engine) == nullptr && !popup->Object().ActiveSelf();
    }
};

}  // namespace rh::testing_village
