/*
 * Fills the end-of-game popup, opens it, and handles sharing the result as a screenshot. Activate
 * sets the texts and star colours first and then shows the popup, through PopupsManager when there
 * is one. Share only asks for the next frame to be saved; the outcome arrives later in a callback,
 * which writes it to ShareResultLabel through TellShare. Labels left unset are skipped.
 */
#include "game/GameSummaryPopup.h"

#include "game/GameConfig.h"
#include "platform/i18n/LocalizationTable.h"
#include "platform/log/Log.h"
#include "platform/render/ScreenshotService.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "shell/AppText.h"
#include "shell/FadeImage.h"
#include "shell/MenuHints.h"
#include "shell/PopupsManager.h"
#include "shell/UiSound.h"

namespace rh {

namespace {
/// Gives "{[path]}" its value for one translation.
class PathParameter : public ParameterProvider {
public:
    explicit PathParameter(std::string path) : path_(std::move(path)) {}
    std::optional<std::string> GetParameterValue(std::string_view name) const override {
        if (name == "path") return path_;
        // Any name other than "path" gets no value from this provider.
        return std::nullopt;
    }

private:
    std::string path_;
};
}  // namespace

void GameSummaryPopup::Activate(std::int32_t victoryPoints, std::int32_t highScore, std::int32_t stars,
                                Callback playAgainCallback, Callback exitCallback) {
    if (auto* fade = FadeImage::Instance(GetEngine())) fade->FadeInStart();
    PlayUiSound(GetEngine(), ui_sound::kGameEnd);

    // The score is appended after Parse, so only the translated term is parsed.
    if (ScoreLabel)
        ScoreLabel->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), YourScoreText)) + " <b><size=115%>" +
                            std::to_string(victoryPoints) + "</size></b> ");
    if (HighScoreLabel) {
        // A tie is no record: with a high score of 120, 120 points show the old score and 121 the
        // new-record text.
        if (victoryPoints > highScore)
            HighScoreLabel->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), NewRecordText)));
        else
            HighScoreLabel->SetText(AppText::Parse(GetEngine(), AppText::Translate(GetEngine(), HighScoreText)) + " " + std::to_string(highScore));
    }
    if (Rank) {
        const GameConfig* config = GameConfig::Instance(GetEngine());
        // Without a configuration the label is emptied, so no rank from an earlier game stays
        // visible.
        Rank->SetText(config ? config->GetRank(victoryPoints) : std::string());
    }
    // With 2 stars, entries 0 and 1 get the active colour and the rest the inactive one. An unset
    // entry still uses up its position.
    for (std::size_t i = 0; i < Stars.size(); ++i)
        if (Stars[i]) Stars[i]->SetColor(static_cast<std::int32_t>(i) < stars ? StarActiveColor : StarInactiveColor);

    if (auto* manager = PopupsManager::Instance(GetEngine()))
        manager->ShowPopup(Object(), {}, {}, std::move(playAgainCallback), std::move(exitCallback));
    else
        Show(nullptr, {}, {}, std::move(playAgainCallback), std::move(exitCallback));
    // The summary's menu hint, once.
    MenuHints::Show(GetEngine(), MenuHint::Summary);
}

// Clears the message of an earlier share, which would otherwise show again on reopening.
void GameSummaryPopup::OnEnteringStart() { TellShare(""); }

void GameSummaryPopup::TellShare(const std::string& text) {
    if (ShareResultLabel) ShareResultLabel->SetText(text);
}

void GameSummaryPopup::Share() {
    auto* service = GetEngine().GetSystem<ScreenshotService>();
    if (!service) {
        TellShare(AppText::Translate(GetEngine(), ShareUnavailableText));
        return;
    }
    // The callback may run after the popup is gone, so it holds this reference beside the raw
    // `this`.
    const ObjectRef self = Object().Ref();
    service->SaveNextFrame(std::string(kScreenshotName) + ".png", [this, self](bool saved, const std::string& where) {
        // The reference is tested first: IsDestroyed is called on `this`, which must still exist
        // for that.
        if (!self.Get() || IsDestroyed()) return;
        if (!saved) {
            Log::Warning("Unable to save the screenshot: " + where);
            TellShare(AppText::Translate(GetEngine(), ShareFailedText));
            return;
        }
        // No share sheet on a desktop: the message goes to the log with the file.
        Log::Info("screenshot saved to " + where + " (" + AppText::Translate(GetEngine(), SharingMessage) + ")");
        const PathParameter path(where);
        TellShare(AppText::Table(GetEngine()).Translate(ShareSavedText, &path));
    });
}

}  // namespace rh
