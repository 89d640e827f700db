#pragma once

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/bot/BotShapeDrag.h"
#include "platform/ui/Selectable.h"

namespace rh {

class BotReport;
class BuildingBox;
class BuildingController;
class Button;
class Engine;
class HarvestingBox;
class InnerBox;
class Toggle;

/// What one bot game ended with.
struct BotGameResult {
    /// Reached the summary (finished) or stopped on the action limit with its save present.
    bool finished = false;
    bool stopped = false;
    std::int32_t villageSetId = 0;
    std::uint64_t seed = 0;
    std::int32_t score = 0;
    /// Rounds played, counting the one in progress when stopped.
    std::int32_t rounds = 0;
    std::int64_t actions = 0;
    std::int64_t undos = 0;
    /// Sheet actions taken (each one a command given; undone ones still count).
    std::int64_t harvests = 0;
    std::int64_t constructions = 0;
    /// Building boxes paid and storage inner boxes paid (each a command given).
    std::int64_t builds = 0;
    std::int64_t storages = 0;
    /// Building shapes placed on the construction sheet (each drag that gave its command).
    std::int64_t shapes = 0;
    /// Favor tokens claimed or used (each a press of a token popup's confirm).
    std::int64_t tokens = 0;
    /// Times an ability acted in the game (its reaction acted, or the player accepted it).
    std::int64_t abilities = 0;
};

struct BotOptions {
    int games = 1;
    std::uint64_t seed = 0;
    std::int32_t villageSetId = 0;
    /// Stop (as if the app were closed, the save kept) after this many actions; -1: never.
    std::int64_t maxActions = -1;
    /// Go on from the saved game instead of starting the first game anew.
    bool resume = false;
    /// With maxActions: the bot stops at its limit only at a moment this accepts for a second
    /// (none: at once), playing on until then; when a game ends first, it plays further games
    /// (up to 8 in all) until such a moment comes.
    std::function<bool()> stopWhen;
    /// Whether the bot drags building shapes itself; off, every shape stays unused, so one
    /// that fits can still be found late in the game (the drag shot).
    bool placeShapes = true;
    /// Begins a new game instead of the start panel's Play (the tutorial game); true when it
    /// began one.
    std::function<bool()> beginGame;
    /// What a hook made of the frame's turn: nothing (the random choice acts), an action of
    /// its own (a tutorial page read), or a wait (a tutorial page still to come).
    enum class Turn { Free, Acted, Wait };
    /// Runs before each action.
    std::function<Turn()> actFirst;
    /// Frames after which a game that has not ended counts as stuck (a failure).
    int maxFramesPerGame = 200000;
    /// Time compression: while nothing can be pressed (the screen fades or is dark, a popup
    /// comes in or goes out) the game is ticked in steps of several frames, so what plays out
    /// there takes fewer frames. The moves and the game are the same either way.
    bool compressTime = true;
    /// Runs once, at the moment the bot stops: on its action limit (before the game is left)
    /// or at the last game's summary (before it is answered). The app takes its screenshot here.
    std::function<void()> onLastFrame;
    /// When not empty, game K plays set villageSetRotation[(K-1) mod size], each begun from
    /// the menu's Play (the summary is left with Exit); villageSetId is then not used.
    std::vector<std::int32_t> villageSetRotation;
    /// Told when each game's empire exists and when each game ends; optional.
    BotReport* report = nullptr;
    /// When set, a game that another follows ends on the summary's way to the menu instead of
    /// its Play again, and this begins the next game from the menu (false: it could not, and
    /// the run ends there).
    std::function<bool()> betweenGames;
};

/// A player that presses at random what a player could press now: the buttons that are shown
/// and interactable (the main menu's, the roller's, the HUD's, a popup's answers and, in a
/// building's popup, the storage's eligible inner boxes; while a popup is shown, only its own,
/// and its toggles: tokens, dice, goods) and the sheet elements that are usable now (harvesting
/// boxes, the inner boxes of construction boxes, building boxes, through their tap actions, and
/// the buildings, whose tap opens their popup), and drags a building shape that fits the sheet
/// onto a place where it fits, by finger events over several frames. It waits, as a player
/// must, while the screen fades or is dark and while a popup comes in or goes out. The turn end
/// and undo have small fixed weights so that every game ends. Choices go through the engine's
/// seeded Random, so a seed replays a run exactly.
///
/// A game starts from the main menu's Play (answering Yes when it asks to replace a save) (on the asked village set, as a player choosing
/// it) or Resume, and ends at its summary popup: the bot presses Play again when another game
/// follows and Exit after the last one. A resumed save that goes straight to the summary (the
/// last round's outro) is a finished game, as a player simply sees the summary.
///
/// Drives a loaded game scene (the menu with its GameController, the gameplay root,
/// the popups and fade layers) with a fixed step of 1/60 s.
class RandomBot {
public:
    explicit RandomBot(Engine& engine) : engine_(&engine) {}

    /// Plays the games; one result per game started.
    std::vector<BotGameResult> Run(const BotOptions& options);

    /// The line of one game: "game K set ID seed S score V rounds R actions A undos U
    /// harvest H construct C build B storage S shape P token T ability N".
    static std::string FormatGame(int index, const BotGameResult& result);

private:
    /// How a game is begun: from the menu's Play or Resume, or already begun by the previous
    /// game's Play again.
    enum class Begin { Play, Resume, PlayAgain };

    BotGameResult PlayOne(const BotOptions& options, std::uint64_t seed, Begin begin, bool another,
                          std::int64_t actionsLeft);
    /// One random action among what is usable now; false when nothing is.
    bool Act(BotGameResult& result);
    /// A running shape drag's next press, and the count of its placement once the lift has
    /// been ticked; true while the drag (or its lift) is still to be ticked.
    bool DragStep(BotGameResult& result);

    /// One thing the bot could do now, with its weight in the draw.
    struct Choice {
        Button* button = nullptr;
        int weight = 0;
        HarvestingBox* harvest = nullptr;
        InnerBox* inner = nullptr;
        Toggle* toggle = nullptr;
        BuildingBox* buildingBox = nullptr;
        BuildingController* building = nullptr;
        const BotShapeDrag::Target* shape = nullptr;
    };

    Engine* engine_;
    /// The shape drag under way: a finger on the screen over several frames.
    BotShapeDrag drag_;
    /// The lift was fed: the next tick drops the shape (and may give its command).
    bool dragLanding_ = false;
    std::size_t commandsBeforeDrag_ = 0;
    bool placeShapes_ = true;
    /// Each game ends on the menu (Exit), the next begun with Play: the set rotation.
    bool toMenu_ = false;
    /// Act's lists, kept for their capacity (their contents live for one action).
    std::vector<Choice> choices_;
    std::vector<Choice> sheetChoices_;
    std::vector<BuildingBox*> boxes_;
    std::vector<BuildingController*> buildings_;
    std::vector<int> weights_;
    InteractableMemo interactable_;
};

}  // namespace rh
