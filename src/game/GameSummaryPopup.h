#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "shell/Popup.h"

namespace rh {

class Image;
class Label;

/// The end-of-game summary: the score, the high score or a new record, the rank title and
/// the stars, with Play again (its yes answer), Exit (its no answer) and Share.
class GameSummaryPopup : public Popup {
public:
    /// The file name of screenshots, without its ".png".
    static constexpr const char* kScreenshotName = "QBTN_screenshot";

    Color StarActiveColor = Color::White();
    Color StarInactiveColor{0.3f, 0.3f, 0.3f, 0.5f};
    std::string YourScoreText;
    std::string HighScoreText;
    std::string NewRecordText;
    std::string SharingMessage;
    Label* ScoreLabel = nullptr;
    Label* HighScoreLabel = nullptr;
    Label* Rank = nullptr;
    std::vector<rh::Image*> Stars;
    /// Where the share button's outcome is told to the player (optional).
    Label* ShareResultLabel = nullptr;
    /// Terms of that outcome: saved (with the "{[path]}" parameter) and not possible here.
    std::string ShareSavedText;
    std::string ShareUnavailableText;
    std::string ShareFailedText;

    /// Opens the summary. highScore: the village set's high score before this game.
    void Activate(std::int32_t victoryPoints, std::int32_t highScore, std::int32_t stars,
                  Callback playAgainCallback, Callback exitCallback);
    /// Saves a screenshot of the next frame in the data folder and tells the player where.
    void Share();

protected:
    void OnEnteringStart() override;

private:
    void TellShare(const std::string& text);
};

}  // namespace rh
