/*
 * Checks how text markup becomes rich-text tags, how parameter placeholders get their values, and
 * how both reach labels. A parse either takes its highlight colour as an argument or, given the
 * engine, uses the AppText component in the scene; the tests compare the two forms. Translation
 * goes through a table that the fixture registers as an engine service, with AppText supplying
 * round values to it while enabled. The last test follows a term from that table through
 * TextSetter into a label.
 */
#include <gtest/gtest.h>

#include "platform/i18n/LocalizationTable.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/ButtonText.h"
#include "shell/TextSetter.h"

namespace rh {

namespace {
// Appears in the expected tags as #FF0000FF: two hex digits per channel, alpha last.
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
}  // namespace

// GoogleTest builds a new fixture for each test, so an AppText or round source set up in one
// cannot affect another.
class AppTextTest : public ::testing::Test {
protected:
    AppTextTest() {
        table_.AddLanguage({"en", "English"}, {{"round_title", "Round {[round]} of {[rounds_total]}"},
                                               {"gain", "<h1>Gain</h1><n>{[apple]}"}});
        engine_.Services().Provide<LocalizationTable>(&table_);
    }

    // Declared before the engine, which holds a pointer to it as a service: members are destroyed
    // in reverse order, so the table outlives the engine.
    LocalizationTable table_;
    Engine engine_;
};

TEST_F(AppTextTest, ParseReplacesTheMarkup) {
    EXPECT_EQ(AppText::Parse(engine_, "<h1>Title</h1><n>Body"), AppText::header1S + "Title" + AppText::header1E + "\nBody");
    EXPECT_EQ(AppText::Parse(engine_, "<h0>A</h0>"), "<b><#000000FF><size=115%>A</b></color ></size >");
    EXPECT_EQ(AppText::Parse(engine_, "Gain{[apple]}{[apple]}"),
              "Gain<sprite name=\"apple\"><sprite name=\"apple\">");
    EXPECT_EQ(AppText::Parse(engine_, "{[vp]}12 {[star]}3"), "<sprite name=\"vp\">12 <sprite name=\"star\">3");
    EXPECT_EQ(AppText::Parse("<l>3</l>", kRed), "<b><size=115%><color=#FF0000FF>3</color></size ></b>");
    // An unrecognised placeholder stays in the text verbatim instead of being dropped.
    EXPECT_EQ(AppText::Parse(engine_, "no markup {[unknown]}"), "no markup {[unknown]}");
}

TEST_F(AppTextTest, PlaceholdersAreHighlightedOnceAndKept) {
    const std::string l = "<b><size=115%><color=#FF0000FF>";
    const std::string e = "</color></size ></b>";
    // The braces survive inside the highlight, so the value can still be filled in later.
    EXPECT_EQ(AppText::Parse("+{[reward]}", kRed), "+" + l + "{[reward]}" + e);
    EXPECT_EQ(AppText::Parse("{[lvl]}/{[reward]}", kRed), l + "{[lvl]}" + e + "/" + l + "{[reward]}" + e);
}

TEST_F(AppTextTest, HighlightTakesTheSceneColour) {
    auto& text = engine_.CreateObject("Texts").AddComponent<AppText>();
    text.BuildingLevelRewardTextColor = Color{0.0f, 0.5f, 1.0f, 0.25f};
    // Channels round to the nearest byte: 0.5 x 255 = 127.5 gives 80, and 0.25 x 255 = 63.75 gives
    // 40. The lone opening tag is replaced too, so tags need no matching partner.
    EXPECT_EQ(AppText::Parse(engine_, "<l>"), "<b><size=115%><color=#0080FF40>");
}

// The scene's AppText remembers what it parsed: a later change of colour, and more distinct
// texts than it keeps, still give what a fresh parse gives.
TEST_F(AppTextTest, RememberedParsesFollowTheColourAndOutgrowNothing) {
    auto& text = engine_.CreateObject("Texts").AddComponent<AppText>();
    text.BuildingLevelRewardTextColor = kRed;
    EXPECT_EQ(AppText::Parse(engine_, "<l>5</l>"), AppText::Parse("<l>5</l>", kRed));
    EXPECT_EQ(AppText::Parse(engine_, "<l>5</l>"), AppText::Parse("<l>5</l>", kRed));
    const Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    text.BuildingLevelRewardTextColor = blue;
    // Same source as before, new colour: a result remembered under the text alone would still be
    // red here.
    EXPECT_EQ(AppText::Parse(engine_, "<l>5</l>"), AppText::Parse("<l>5</l>", blue));
    for (int i = 0; i < 1500; ++i) {
        const std::string source = "<l>" + std::to_string(i) + "</l>{[vp]}";
        ASSERT_EQ(AppText::Parse(engine_, source), AppText::Parse(source, blue)) << i;
    }
    // Goes back to the earliest text of the loop, after 1499 others have been parsed.
    EXPECT_EQ(AppText::Parse(engine_, "<l>0</l>{[vp]}"), AppText::Parse("<l>0</l>{[vp]}", blue));
}

TEST_F(AppTextTest, ParameterValues) {
    AppText& text = engine_.CreateObject("Texts").AddComponent<AppText>();
    EXPECT_EQ(text.GetParameterValue("round"), "1") << "before a game";
    EXPECT_EQ(text.GetParameterValue("rounds_total"), std::nullopt);
    EXPECT_EQ(text.GetParameterValue("gold"), "<sprite name=\"gold\">");
    EXPECT_EQ(text.GetParameterValue("path"), std::nullopt);

    AppText::RoundInfo round{0, 6};
    // The lambda captures by reference, so the later change to RoundNumber shows without setting
    // the source again. Numbers count from 0 and are shown plus one: 4 reads "5".
    text.SetRoundSource([&] { return std::optional<AppText::RoundInfo>(round); });
    EXPECT_EQ(text.GetParameterValue("round"), "1") << "the first round";
    EXPECT_EQ(text.GetParameterValue("rounds_total"), "6");
    round.RoundNumber = 4;
    EXPECT_EQ(text.GetParameterValue("round"), "5");
}

TEST_F(AppTextTest, IsAParameterProviderWhileEnabled) {
    EXPECT_EQ(table_.Translate("round_title"), "Round {[round]} of {[rounds_total]}");
    SceneObject& o = engine_.CreateObject("Texts");
    o.AddComponent<AppText>().SetRoundSource(
        [] { return std::optional<AppText::RoundInfo>(AppText::RoundInfo{2, 8}); });
    EXPECT_EQ(table_.Translate("round_title"), "Round 3 of 8");
    o.SetActive(false);
    EXPECT_EQ(table_.Translate("round_title"), "Round {[round]} of {[rounds_total]}");
}

TEST_F(AppTextTest, TextSetterAndButtonTextFillTheirLabels) {
    SceneObject& o = engine_.CreateObject("Caption");
    // Inactive while it is assembled, so the term is already set when activation fills the label.
    o.SetActive(false);
    auto& label = o.AddComponent<Label>();
    o.AddComponent<TextSetter>().Term = "gain";
    o.SetActive(true);
    EXPECT_EQ(label.Text(), AppText::header1S + "Gain" + AppText::header1E + "\n<sprite name=\"apple\">");
    o.GetComponent<TextSetter>()->ButtonResetText();
    EXPECT_EQ(label.Text(), "");

    SceneObject& button = engine_.CreateObject("Button");
    // The label sits on a child, and ButtonText on the parent still finds it.
    auto& caption = engine_.CreateObject("Label", &button).AddComponent<Label>();
    auto& buttonText = button.AddComponent<ButtonText>();
    buttonText.SetText(42);
    EXPECT_EQ(caption.Text(), "42");

    // Without a label both do nothing.
    SceneObject& bare = engine_.CreateObject("Bare");
    // No expectation follows: the test passes if these calls simply return.
    bare.AddComponent<TextSetter>().Term = "gain";
    bare.AddComponent<ButtonText>().SetText("x");
}

}  // namespace rh
