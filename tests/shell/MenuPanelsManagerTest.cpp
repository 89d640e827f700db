/*
 * Checks that menu panels show one at a time, and that a progress bar turns a fraction into the
 * width of its fill and a text. Enabling the root makes the manager show its starting panel. After
 * that, a panel's Show goes through the manager above it, which hides the active panel and
 * activates the new one. All of this happens inside the calls, so no test here ticks the engine.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"
#include "shell/MenuPanel.h"
#include "shell/MenuPanelsManager.h"
#include "shell/ProgressBar.h"
#include "shell/ProgressBarLabel.h"

namespace rh {
namespace {

/// A panels manager with three panels, each counting its activations.
struct Panels {
    Engine engine;
    SceneObject& root = engine.CreateObject("SafeArea");
    MenuPanelsManager* manager = nullptr;
    MenuPanel* panels[3] = {};
    int activations[3] = {};

    Panels() {
        // The manager acts when it is enabled, so the root stays inactive until the panels, their
        // listeners and the starting panel are in place.
        root.SetActive(false);
        manager = &root.AddComponent<MenuPanelsManager>();
        for (int i = 0; i < 3; ++i) {
            panels[i] = &engine.CreateObject("Panel" + std::to_string(i), &root).AddComponent<MenuPanel>();
            // Captures this, so a Panels must stay where it was built: a copy's panels would go on
            // counting into the first one.
            panels[i]->OnPanelActivate.AddListener([this, i](const ActionArgs&) { ++activations[i]; });
        }
        // The middle panel, so a manager that just took the first or last child would fail.
        manager->startingPanel = panels[1];
        root.SetActive(true);
    }
    // Takes the parents into account, so no panel counts as shown while the root is inactive.
    bool Shown(int i) const { return panels[i]->Object().ActiveInHierarchy(); }
};

TEST(MenuPanelsManager, ShowsOnlyTheStartingPanelWhenEnabledAndOnePanelAtATime) {
    Panels p;
    EXPECT_FALSE(p.Shown(0));
    EXPECT_TRUE(p.Shown(1));
    EXPECT_FALSE(p.Shown(2));
    EXPECT_EQ(p.manager->ActivePanel(), p.panels[1]);
    EXPECT_EQ(p.activations[1], 1);

    p.panels[2]->Show();  // through the manager found among its parents
    EXPECT_FALSE(p.Shown(1));
    EXPECT_TRUE(p.Shown(2));
    EXPECT_EQ(p.manager->ActivePanel(), p.panels[2]);

    // Entering again (the menu shown after a game) starts over from the starting panel.
    p.root.SetActive(false);
    // Panel 2 was the active one when the root went inactive; it is not resumed.
    p.root.SetActive(true);
    EXPECT_TRUE(p.Shown(1));
    EXPECT_FALSE(p.Shown(2));
}

TEST(MenuPanelsManager, ShowingTheActivePanelAgainRerunsItsActivation) {
    Panels p;
    int disables = 0;
    // OnPanelActivate reports activations only, so a component on the panel counts the
    // deactivations.
    struct Counter : Component {
        int* disables = nullptr;
        void OnDisable() override { ++*disables; }
    };
    p.panels[1]->Object().AddComponent<Counter>().disables = &disables;
    p.panels[1]->Show();
    // One activation from the start and one from this Show.
    EXPECT_EQ(p.activations[1], 2);
    EXPECT_EQ(disables, 1) << "deactivated, then activated again";
    EXPECT_TRUE(p.Shown(1));
}

TEST(MenuPanelsManager, IgnoresNoPanelAndAPanelWithoutManager) {
    Panels p;
    MenuPanelsManager::ShowPanel(nullptr);
    p.manager->Show(nullptr);
    EXPECT_EQ(p.manager->ActivePanel(), p.panels[1]);
    MenuPanel& loose = p.engine.CreateObject("Loose").AddComponent<MenuPanel>();
    // This panel has no parent and so no manager to find: the call does nothing.
    loose.Show();
    EXPECT_EQ(p.manager->ActivePanel(), p.panels[1]);
}

TEST(ProgressBar, TheFillsRightAnchorIsTheFractionClampedAndItsVerticalPartKept) {
    Engine engine;
    SceneObject& bar = engine.CreateObject("Bar");
    auto& progress = bar.AddComponent<ProgressBar>();
    auto& fill = engine.CreateObject("Fill", &bar).AddComponent<RectTransform>();
    // 0.8 is neither end of the range, so a write to the whole anchor would be noticed.
    fill.anchorMax = {0.0f, 0.8f};
    progress.fill = fill.Object().Ref();
    for (const auto& [set, read] : {std::pair{0.5f, 0.5f}, {1.0f, 1.0f}, {-0.2f, 0.0f}, {1.7f, 1.0f}}) {
        progress.SetFillPercentage(set);
        EXPECT_FLOAT_EQ(progress.FillPercentage(), read) << set;
        EXPECT_FLOAT_EQ(fill.anchorMax.y, 0.8f);
    }
}

TEST(ProgressBarLabel, WritesTheWholePercentage) {
    // Rounds to the nearest whole number: 45.6 becomes 46, while 99.4 stays at 99.
    for (const auto& [value, text] : {std::pair{0.0f, "0%"}, {0.5f, "50%"}, {0.456f, "46%"}, {0.994f, "99%"}, {1.0f, "100%"}})
        EXPECT_EQ(ProgressBarLabel::Format(value), text) << value;
}

}  // namespace
}  // namespace rh
