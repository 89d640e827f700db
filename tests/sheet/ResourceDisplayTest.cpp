/*
 * Checks how a resource display shows its container and decides whether its price can be paid.
 * Quantity and the two state flags go in, and a refresh turns them into counter text, icon sprite,
 * colour and visibility. For payment, the display looks for a treasury on its own object or above
 * it, and otherwise asks the running game's services.
 */
#include <gtest/gtest.h>

#include "commands/EmpireServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "sheet/ElementColor.h"
#include "sheet/ResourceDisplay.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {
namespace {

/// A running game reduced to its treasury.
class TreasuryOnly : public EmpireServices {
public:
    // The treasury is borrowed, so it has to outlive this object.
    explicit TreasuryOnly(TreasuryController& treasury) : treasury_(&treasury) {}
    TreasuryController* Treasury() const override { return treasury_; }

private:
    TreasuryController* treasury_;
};

TEST(ResourceDisplay, ShowsTheQuantityFromTwoAndHidesWhenUsed) {
    Engine engine;
    SceneObject& box = engine.CreateObject("Box");
    auto& display = box.AddComponent<ResourceDisplay>();
    SceneObject& iconObject = engine.CreateObject("Icon", &box);
    display.Icon = &iconObject.AddComponent<SpriteRenderer>();
    display.Counter = &engine.CreateObject("Counter", &box).AddComponent<Label>();
    Resource wood;
    wood.Icon = "wood";
    wood.IconInactive = "wood_grey";
    ElementColor colors;
    colors.Active = Color{1, 1, 1, 1};
    colors.Inactive = Color{0.5f, 0.5f, 0.5f, 1};
    display.IconColor = &colors;
    display.Container = {&wood, 1};

    struct Case {
        std::int32_t quantity;
        bool eligible;
        bool used;
        const char* text;
        const char* sprite;
    };
    // Quantities 0 and 1 show no number, 2 and 12 do. The last case is both eligible and used:
    // text and sprite are still brought up to date, but icon and counter are switched off.
    for (const Case& c : {Case{1, true, false, "", "wood"}, Case{2, true, false, "2", "wood"},
                          Case{0, false, false, "", "wood_grey"}, Case{12, false, false, "12", "wood_grey"},
                          Case{3, true, true, "3", "wood"}}) {
        display.Container.Quantity = c.quantity;
        display.SetIsEgible(c.eligible);
        display.SetIsUsed(c.used);
        display.AppearanceRefresh();
        EXPECT_EQ(display.Counter->Text(), c.text) << c.quantity;
        EXPECT_EQ(display.Icon->sprite, c.sprite) << c.quantity;
        EXPECT_EQ(display.Icon->color, colors.Color(c.eligible)) << c.quantity;
        EXPECT_EQ(display.Icon->Enabled(), !c.used) << c.quantity;
        EXPECT_EQ(display.Counter->Enabled(), !c.used) << c.quantity;
    }

    // The quantity is what is saved; the resource comes from the template.
    display.Container.Quantity = 4;
    const ResourceDisplaySaveData saved = display.GenerateSaveData();
    // The quantity is changed after saving, so the 4 read back can come only from the record.
    display.Container.Quantity = 0;
    display.Restore(saved);
    EXPECT_EQ(display.Container.Quantity, 4);

    // The treasury above the element decides eligibility; none means not payable.
    EXPECT_FALSE(display.EgibilityTest());
    // The treasury arrives after the display has already been tested without one, so the lookup
    // must not keep its earlier empty answer.
    auto& treasury = box.AddComponent<TreasuryController>();
    treasury.Resources.emplace_back(&wood, 3);
    EXPECT_FALSE(display.EgibilityTest());
    // The price is 4 wood: a stock of 3 is refused, and 3 + 1 = 4 is just enough.
    treasury.Gain({&wood, 1}, false);
    EXPECT_TRUE(display.EgibilityTest());

    // A display outside the empire (a building's or a token's popup) tests the running
    // empire's treasury, and none without a game.
    auto& popupDisplay = engine.CreateObject("Popup").AddComponent<ResourceDisplay>();
    popupDisplay.Container = {&wood, 4};
    EXPECT_FALSE(popupDisplay.EgibilityTest());
    TreasuryOnly game(treasury);
    engine.Services().Provide<EmpireServices>(&game);
    EXPECT_TRUE(popupDisplay.EgibilityTest());
    popupDisplay.Container.Quantity = 5;
    EXPECT_FALSE(popupDisplay.EgibilityTest());
    // The service is a local object that ends before the engine does, so it is withdrawn while it
    // still exists.
    engine.Services().Withdraw<EmpireServices>(&game);
}

}  // namespace
}  // namespace rh
