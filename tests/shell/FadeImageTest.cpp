/*
 * Fades an image out to dark and back to clear, and checks when the callbacks run and when the
 * layer is shown. Both default tweens last 0.3 s, so a run of 0.4 s sees either one through.
 * IsOpaque follows the fade last asked for and not the colour on screen: it changes as a fade
 * starts. A fade with nothing to do calls back inside the call itself, without a tick.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/scene/Engine.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Image.h"
#include "shell/FadeImage.h"
#include "shell/MyTweenColor.h"

namespace rh {

namespace {
constexpr float kDt = 1.0f / 60.0f;
// The two colours differ in alpha alone, so a fade changes the opacity and never the tint.
constexpr Color kDark{0.1f, 0.08f, 0.06f, 1.0f};
constexpr Color kClear{0.1f, 0.08f, 0.06f, 0.0f};
}  // namespace

class FadeImageTest : public ::testing::Test {
protected:
    FadeImageTest() {
        engine_.AddSystem<Timers>(engine_);
        engine_.AddSystem<TweenRunner>(engine_);
        in_.Time = out_.Time = 0.3f;
        out_.SrcColor = kClear;
        out_.DstColor = kDark;
        in_.SrcColor = kDark;
        in_.DstColor = kClear;
        SceneObject& root = engine_.CreateObject("FadeLayer");
        // Inactive until the image and both tweens are set, so FadeImage is not enabled half set
        // up.
        root.SetActive(false);
        fade_ = &root.AddComponent<FadeImage>();
        image_ = &engine_.CreateObject("Fade", &root).AddComponent<Image>();
        fade_->Image = image_;
        fade_->DefaultFadeInTween = &in_;
        fade_->DefaultFadeOutTween = &out_;
        root.SetActive(true);
    }
    void RunFor(float seconds) {
        for (float t = 0.0f; t < seconds; t += kDt) engine_.Tick(kDt);
    }
    // Looks at the image's own object; the root, which holds FadeImage, stays active while the
    // layer is hidden.
    bool LayerShown() const { return image_->Object().ActiveSelf(); }

    Engine engine_;
    MyTweenColor in_, out_;
    FadeImage* fade_ = nullptr;
    Image* image_ = nullptr;
};

TEST_F(FadeImageTest, StartsClearAndHiddenAndFadingInThenCallsBackAtOnce) {
    EXPECT_EQ(FadeImage::Instance(engine_), fade_);
    EXPECT_FALSE(fade_->IsOpaque());
    EXPECT_FALSE(LayerShown());
    int called = 0;
    fade_->FadeInStart([&] { ++called; });
    EXPECT_EQ(called, 1);
    EXPECT_FALSE(LayerShown());
    EXPECT_FALSE(fade_->IsFading());
}

TEST_F(FadeImageTest, FadeOutMarksOpaqueAtOnceAndCallsBackAtTheEnd) {
    int called = 0;
    fade_->FadeOutStart([&] { ++called; });
    EXPECT_TRUE(fade_->IsOpaque());
    EXPECT_TRUE(LayerShown());
    EXPECT_EQ(called, 0);
    RunFor(0.4f);
    EXPECT_EQ(called, 1);
    EXPECT_EQ(image_->color, kDark);
    EXPECT_TRUE(LayerShown());

    fade_->FadeOutStart([&] { ++called; });  // already opaque
    EXPECT_EQ(called, 2);
}

TEST_F(FadeImageTest, FadeInClearsThenCallsBackThenHidesTheLayer) {
    fade_->FadeOutStart();
    RunFor(0.4f);
    bool shownDuringCallback = false;
    // Records what the callback itself sees: were the layer hidden first, this would stay false.
    fade_->FadeInStart([&] { shownDuringCallback = LayerShown(); });
    EXPECT_FALSE(fade_->IsOpaque());
    EXPECT_TRUE(LayerShown());
    RunFor(0.4f);
    EXPECT_TRUE(shownDuringCallback);
    EXPECT_FALSE(LayerShown());
    EXPECT_EQ(image_->color, kClear);
}

TEST_F(FadeImageTest, GivenTweenIsUsedAndAFadeCutShortStillCallsBack) {
    MyTweenColor slow;
    slow.SrcColor = kClear;
    slow.Time = 2.0f;
    slow.DstColor = Color{0.5f, 0.0f, 0.0f, 1.0f};
    int outCalled = 0, inCalled = 0;
    fade_->FadeOutStart(&slow, [&] { ++outCalled; });
    // A quarter of the slow tween's 2 s, so the fade-out is still under way when the fade-in cuts
    // it short.
    RunFor(0.5f);
    EXPECT_EQ(outCalled, 0);
    fade_->FadeInStart([&] { ++inCalled; });
    // No tick has passed since FadeInStart, so that call itself ran the old fade's callback.
    EXPECT_EQ(outCalled, 1) << "the cut fade completes, so its caller is not left waiting";
    RunFor(0.4f);
    EXPECT_EQ(inCalled, 1);
    EXPECT_FALSE(LayerShown());
}

}  // namespace rh
