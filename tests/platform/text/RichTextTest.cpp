#include <gtest/gtest.h>

#include "platform/text/RichText.h"

namespace rh {
namespace {

struct Case {
    const char* markup;
    const char* described;  // RichText::Describe of the result
};

// Text that must come out as written, or with its tags applied; malformed markup stays text.
const Case kCases[] = {
    {"plain", "plain"},
    {"<b>Bold</b> text", "Bold text"},
    {"Gain <sprite name=\"apple\"><sprite name=\"apple\">", "Gain :apple::apple:"},
    {"<sprite name=apple>3", ":apple:3"},
    {"<sprite name=\"vp\"> 12", ":vp: 12"},
    {"<sprite name=\"dragon\">", "<sprite name=\"dragon\">"},
    {"a < b and c > d", "a < b and c > d"},
    {"<color=#zz0000FF>x</color>", "<color=#zz0000FF>x"},
    {"<size=abc>x</size>", "<size=abc>x"},
    {"<unknown>x", "<unknown>x"},
    {"trailing <", "trailing <"},
    {"<<b>x", "<x"},
    {"</b></color ></size >x", "x"},
    {"line<n>", "line<n>"},
    {"one\ntwo", "one\ntwo"},
    {"", ""},
    {"<>", "<>"},
    {"<#12>x", "<#12>x"},
};

TEST(RichText, TableOfMarkupGivesTheExpectedTextAndSprites) {
    for (const Case& c : kCases) EXPECT_EQ(RichText::Describe(RichText::Parse(c.markup)), c.described) << c.markup;
}

TEST(RichText, HeaderMarkupWithBlanksInClosingTagsAppliesAndClosesEveryStyle) {
    // A header as the game's texts write it: bold, black, 150 %, closed in another order.
    const auto runs = RichText::Parse("<b><#000000FF><size=150%>Title</b></color ></size >\nBody");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "Title");
    EXPECT_TRUE(runs[0].style.bold);
    EXPECT_FLOAT_EQ(runs[0].style.sizeScale, 1.5f);
    ASSERT_TRUE(runs[0].style.color.has_value());
    EXPECT_EQ(runs[0].style.color->ToRgba8(), 0x000000FFu);
    EXPECT_EQ(runs[1].kind, TextRun::Kind::LineBreak);
    EXPECT_EQ(runs[2].text, "Body");
    EXPECT_EQ(runs[2].style, TextStyle{});
}

TEST(RichText, LevelHighlightUsesLongColourFormAndNestedSizes) {
    const auto runs = RichText::Parse("<size=200%>a<b><size=115%><color=#FF0000FF>3</color></size ></b>b</size>c");
    ASSERT_EQ(runs.size(), 4u);
    EXPECT_FLOAT_EQ(runs[0].style.sizeScale, 2.0f);
    EXPECT_EQ(runs[1].text, "3");
    EXPECT_NEAR(runs[1].style.sizeScale, 2.3f, 1e-5f);
    EXPECT_TRUE(runs[1].style.bold);
    EXPECT_EQ(runs[1].style.color->ToRgba8(), 0xFF0000FFu);
    EXPECT_EQ(runs[2].text, "b");
    EXPECT_FALSE(runs[2].style.bold);
    EXPECT_FALSE(runs[2].style.color.has_value());
    EXPECT_FLOAT_EQ(runs[3].style.sizeScale, 1.0f);
}

// Nested sizes multiply, but however deep they nest the scale keeps to its bounds (the
// renderer sizes its font by it), and closing one tag restores the scale outside it.
TEST(RichText, DeeplyNestedSizesKeepTheirProductWithinBounds) {
    std::string big, small;
    for (int i = 0; i < 40; ++i) {
        big += "<size=1000%>";
        small += "<size=1%>";
    }
    // One closed of forty: still at the bound, so both letters are one run.
    const auto grown = RichText::Parse(big + "x</size>y");
    ASSERT_EQ(grown.size(), 1u);
    EXPECT_EQ(grown[0].text, "xy");
    EXPECT_FLOAT_EQ(grown[0].style.sizeScale, RichText::kMaxSizeScale);
    const auto shrunk = RichText::Parse(small + "x");
    ASSERT_EQ(shrunk.size(), 1u);
    EXPECT_FLOAT_EQ(shrunk[0].style.sizeScale, RichText::kMinSizeScale);
    const auto back = RichText::Parse("<size=200%><size=1000%>a</size>b</size>c");
    ASSERT_EQ(back.size(), 3u);
    EXPECT_FLOAT_EQ(back[0].style.sizeScale, RichText::kMaxSizeScale);
    EXPECT_FLOAT_EQ(back[1].style.sizeScale, 2.0f);
    EXPECT_FLOAT_EQ(back[2].style.sizeScale, 1.0f);
}

TEST(RichText, SpritesCarryTheirStyleAndEveryInlineNameParses) {
    for (const std::string& name : RichText::SpriteNames()) {
        const auto runs = RichText::Parse("<size=50%><sprite name=\"" + name + "\"></size>");
        ASSERT_EQ(runs.size(), 1u) << name;
        EXPECT_EQ(runs[0].kind, TextRun::Kind::Sprite);
        EXPECT_EQ(runs[0].text, name);
        EXPECT_FLOAT_EQ(runs[0].style.sizeScale, 0.5f);
    }
}

TEST(RichText, AnyByteSequenceParsesWithoutLosingLiteralText) {
    // Every printable character of a garbled text reaches the runs, tags or not.
    const std::string garbled = "<<color=#FF00>>x</b><size=0%><size=-5%>y</sprite><#FFFFFF>z<";
    const std::string described = RichText::Describe(RichText::Parse(garbled));
    EXPECT_EQ(described, "<<color=#FF00>>x<size=0%><size=-5%>y</sprite>z<");
    std::string noise;
    for (int i = 0; i < 2000; ++i) noise += static_cast<char>((i * 37 + 11) % 256);
    EXPECT_NO_THROW(RichText::Parse(noise));
}

}  // namespace
}  // namespace rh
