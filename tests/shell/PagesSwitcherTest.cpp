/*
 * Drives a page switcher that has only arrow buttons and a label, with no page buttons, and
 * watches its text, the arrows' state and its change event. The listener is connected before the
 * first Setup, so the recorded list starts with the page that Setup itself reports.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/PagesSwitcher.h"

namespace rh {
namespace {

TEST(PagesSwitcher, WithoutPageButtonsCountsThePagesInItsLabel) {
    Engine engine;
    SceneObject& o = engine.CreateObject("Switcher");
    auto& switcher = o.AddComponent<PagesSwitcher>();
    switcher.PrevButton = &engine.CreateObject("Previous", &o).AddComponent<Button>();
    switcher.NextButton = &engine.CreateObject("Next", &o).AddComponent<Button>();
    switcher.PageLabel = &engine.CreateObject("Page", &o).AddComponent<Label>();
    std::vector<std::int32_t> shown;
    switcher.OnPageChanged.Connect([&](int page) { shown.push_back(page); });

    switcher.Setup(3);
    // Pages count from 0 in calls and events but from 1 in the label: page 0 of 3 reads "1 / 3".
    EXPECT_EQ(switcher.PageLabel->Text(), "1 / 3");
    EXPECT_FALSE(switcher.PrevButton->interactable);
    EXPECT_TRUE(switcher.NextButton->interactable);
    switcher.Prev();  // nothing before the first
    switcher.Next();
    switcher.Next();
    EXPECT_EQ(switcher.PageLabel->Text(), "3 / 3");
    EXPECT_TRUE(switcher.PrevButton->interactable);
    EXPECT_FALSE(switcher.NextButton->interactable);
    switcher.Next();  // nothing after the last
    switcher.PageNumberSet(0);
    // Setup gives the first 0, the two effective Next calls 1 and 2, PageNumberSet the last 0.
    EXPECT_EQ(shown, std::vector<std::int32_t>({0, 1, 2, 0})) << "each change once; pages that do not exist are ignored";

    switcher.Setup(0);  // no pages still shows one, with nowhere to go
    EXPECT_EQ(switcher.PageLabel->Text(), "1 / 1");
    EXPECT_FALSE(switcher.PrevButton->interactable);
    EXPECT_FALSE(switcher.NextButton->interactable);
    EXPECT_EQ(shown.back(), 0) << "a new count shows its first page again";
}

}  // namespace
}  // namespace rh
