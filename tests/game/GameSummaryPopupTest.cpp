/*
 * Drives the summary popup in a hand-built scene and checks the texts, star colours, answers and
 * share messages it ends up with. The fixture registers a language table and a game config, wires
 * the popup's labels, buttons and stars, then calls Open, so a test starts with Activate and, for
 * sharing, Share. Screenshots go through a fake system that a test adds to the engine when it
 * wants one. Its answer comes on a later engine tick, not inside the Share call.
 */
#include <gtest/gtest.h>

#include "game/GameConfig.h"
#include "game/GameSummaryPopup.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/render/ScreenshotService.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/PopupFixture.h"

namespace rh {

namespace {
constexpr Color kOn{1.0f, 0.9f, 0.2f, 1.0f};
constexpr Color kOff{0.3f, 0.3f, 0.3f, 0.5f};

/// Answers each request at the next Late pass, as a front end answers after its next frame.
class FrameScreenshots : public ScreenshotService {
public:
    explicit FrameScreenshots(bool works) : works_(works) {}
    const std::filesystem::path& Folder() const override { return folder_; }
    void SaveNextFrame(const std::string& fileName, Done done) override {
        names.push_back(fileName);
        pending_.push_back(std::move(done));
    }
    void Tick(Engine&) override {
        // The list is moved out before any callback runs, so a callback that asks for another
        // screenshot adds to the next tick's list instead of growing the one being walked.
        auto pending = std::move(pending_);
        // A moved-from vector has no promised content, so it is emptied explicitly.
        pending_.clear();
        // The second argument is the saved path on success and a reason on failure; the failing
        // test expects the popup's own "Not saved", not this reason.
        for (auto& done : pending) done(works_, works_ ? (folder_ / names.back()).string() : "disk full");
    }
    std::vector<std::string> names;

private:
    bool works_;
    std::filesystem::path folder_ = "/data";
    std::vector<Done> pending_;
};
}  // namespace

class GameSummaryPopupTest : public PopupFixture {
protected:
    GameSummaryPopupTest() {
        table_.AddLanguage({"en", "English"}, {{"score", "Your score"}, {"high", "High score"}, {"record", "New record!"},
                                               {"rank0", "Wanderer"}, {"rank60", "Elder"},
                                               {"saved", "Saved to {[path]}"}, {"nope", "Cannot here"},
                                               {"failed", "Not saved"}});
        engine_.Services().Provide<LocalizationTable>(&table_);
        auto& config = engine_.CreateObject("Config").AddComponent<GameConfig>();
        // Each pair is a minimum score and a text key: 60 lands on "Elder", 10 falls through to
        // "Wanderer".
        config.Ranks = {{60, "rank60"}, {0, "rank0"}};
        // A score of 60 reaches the first two limits but not 80, which agrees with the 2 passed to
        // Activate beside it.
        config.Stars = {40, 60, 80};

        SceneObject& o = engine_.CreateObject("Summary", layer_);
        summary_ = &o.AddComponent<GameSummaryPopup>();
        summary_->PopupType = PopupType::YesNo;
        summary_->TweenPopupShow = &show_;
        summary_->TweenPopupHide = &hide_;
        summary_->ButtonYes = &engine_.CreateObject("PlayAgain", &o).AddComponent<Button>();
        summary_->ButtonNo = &engine_.CreateObject("Exit", &o).AddComponent<Button>();
        summary_->StarActiveColor = kOn;
        summary_->StarInactiveColor = kOff;
        summary_->YourScoreText = "score";
        summary_->HighScoreText = "high";
        summary_->NewRecordText = "record";
        summary_->ShareSavedText = "saved";
        summary_->ShareUnavailableText = "nope";
        summary_->ShareFailedText = "failed";
        summary_->ScoreLabel = &engine_.CreateObject("Score", &o).AddComponent<Label>();
        summary_->HighScoreLabel = &engine_.CreateObject("High", &o).AddComponent<Label>();
        summary_->Rank = &engine_.CreateObject("Rank", &o).AddComponent<Label>();
        summary_->ShareResultLabel = &engine_.CreateObject("Share", &o).AddComponent<Label>();
        for (int i = 0; i < 3; ++i)
            summary_->Stars.push_back(&engine_.CreateObject("Star", &o).AddComponent<Image>());
        Open();
    }

    // The services are given this table's address, so it is a member and not a constructor local.
    LocalizationTable table_;
    GameSummaryPopup* summary_ = nullptr;
};

TEST_F(GameSummaryPopupTest, ShowsScoreRankAndStarsAndPlayAgainIsTheYesAnswer) {
    // The score sits exactly on the upper rank's limit, so "Elder" below also shows that the limit
    // is inclusive.
    summary_->Activate(60, 75, 2, Record("play again"), Record("exit"));
    EXPECT_EQ(summary_->ScoreLabel->Text(), "Your score <b><size=115%>60</size></b> ");
    EXPECT_EQ(summary_->HighScoreLabel->Text(), "High score 75");
    EXPECT_EQ(summary_->Rank->Text(), "Elder");
    EXPECT_EQ(summary_->Stars[0]->color, kOn);
    EXPECT_EQ(summary_->Stars[1]->color, kOn);
    EXPECT_EQ(summary_->Stars[2]->color, kOff);
    EXPECT_EQ(PopupsManager::ActivePopupIn(engine_), summary_);
    EXPECT_TRUE(summary_->ButtonYes->Object().ActiveSelf());
    EXPECT_TRUE(summary_->ButtonNo->Object().ActiveSelf());
    EXPECT_EQ(Played().front(), "game_end");

    RunTweens();
    summary_->ButtonYes->Click();
    RunTweens();
    // Comparing the whole list also proves that "exit" was not called and that the answer came
    // once.
    EXPECT_EQ(calls_, std::vector<std::string>{"play again"});
}

TEST_F(GameSummaryPopupTest, HighScoreLineUnlessTheScoreBeatsIt) {
    summary_->Activate(70, 70, 2, {}, {});
    EXPECT_EQ(summary_->HighScoreLabel->Text(), "High score 70") << "equal is not a record";
    // One point above the best is the smallest score that must count as a record.
    summary_->Activate(71, 70, 2, {}, {});
    EXPECT_EQ(summary_->HighScoreLabel->Text(), "New record!");
    summary_->Activate(10, 0, 0, {}, {});
    EXPECT_EQ(summary_->Rank->Text(), "Wanderer");
    EXPECT_EQ(summary_->Stars[0]->color, kOff);
}

TEST_F(GameSummaryPopupTest, ShareSavesTheNextFrameAndSaysWhere) {
    summary_->Activate(60, 75, 2, {}, {});
    // No screenshot service is in the engine yet, and the message is expected at once, without a
    // tick.
    summary_->Share();
    EXPECT_EQ(summary_->ShareResultLabel->Text(), "Cannot here") << "no front end, no screenshot";

    auto& shots = engine_.AddSystem<FrameScreenshots>(true);
    summary_->Share();
    // The request is recorded during Share, but the label can only name the path after the tick
    // below.
    EXPECT_EQ(shots.names, std::vector<std::string>{"QBTN_screenshot.png"});
    engine_.Tick(kDt);
    EXPECT_EQ(summary_->ShareResultLabel->Text(), "Saved to /data/QBTN_screenshot.png");
}

TEST_F(GameSummaryPopupTest, FailedShareSaysSo) {
    engine_.AddSystem<FrameScreenshots>(false);
    summary_->Activate(60, 75, 2, {}, {});
    summary_->Share();
    engine_.Tick(kDt);
    EXPECT_EQ(summary_->ShareResultLabel->Text(), "Not saved");
}

TEST(ScreenshotService, OnlyPlainFileNames) {
    EXPECT_TRUE(ScreenshotService::IsPlainFileName("QBTN_screenshot.png"));
    // Covers the empty name, both dot folders, a parent path, either kind of slash and an absolute
    // path.
    for (const char* bad : {"", ".", "..", "../x.png", "a/b.png", "a\\b.png", "/etc/x"})
        EXPECT_FALSE(ScreenshotService::IsPlainFileName(bad)) << bad;
}

}  // namespace rh
