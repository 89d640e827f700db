// rollhaven: the game's executable.
#include <CLI/CLI.hpp>

#include "App.h"

// Turns the command line into an AppOptions and hands it to App, whose Run result becomes the exit
// code. Most options are bound straight to a field of the options object, so parsing fills it in
// place. The rest land in local variables first and are copied over after the parse, because their
// field is an optional, an enum or split over two fields. The copying has to be finished before
// the options are moved into App, which happens once, at the end.
int main(int argc, char** argv) {
    CLI::App cli{"Rollhaven: a dice-and-building game"};
    rh::AppOptions options;
    std::uint64_t seed = 0;
    std::string contentDir;
    std::string dataDir;
    cli.add_flag("--headless", options.headless, "Tick the engine with a fixed step, without a window");
    // The check applies to typed values only, so the field's default of -1 stays a reliable mark
    // for "not given", while --frames 0 is accepted as a real request.
    cli.add_option("--frames", options.frames,
                   "Frames to tick in headless mode (default 60) or before a screenshot (default 2)")
        ->check(CLI::NonNegativeNumber);
    // Parsed into a plain integer; the returned handle is kept to tell later whether the option
    // was given, since the value 0 is itself a valid seed.
    auto* seedOption = cli.add_option("--seed", seed, "Seed the random generator (tests and bots)");
    cli.add_option("--content", contentDir, "The content folder (default: the one shipped with the program)");
    cli.add_option("--data-dir", dataDir, "The folder for saves, profile, settings and the log");
    cli.add_option("--scene", options.scene, "The scene loaded at start")->capture_default_str();
    cli.add_flag("--check-content", options.checkContent,
                 "Load and build all content, print each fault as FILE: JSON-PATH: reason; exit 1 on any");
    cli.add_option("--screenshot", options.screenshot,
                   "Render off-screen (no display needed) and write a PNG to FILE");
    cli.add_option("--show-template", options.showTemplate,
                   "With --screenshot: show this template over the start scene (popups opened)");
    cli.add_option("--size", options.size, "Frame size for --screenshot, WxH in pixels")->capture_default_str();
    cli.add_option("--bot", options.bot, "With --headless: play with a bot (random, or tutorial: the tutorial game)");
    cli.add_option("--games", options.games, "Games the bot plays")->check(CLI::PositiveNumber);
    std::string set;
    // A CLI11 check returns an empty string to accept and an error text to reject. Only digits
    // pass, at most eight of them, so the largest number is 99999999, which fits an int and lets
    // the later std::stoi neither throw nor overflow; "-1" is refused for its sign.
    cli.add_option("--set", set, "The village set the bot plays, or all: set (K-1) mod N in game K")
        ->check([](const std::string& v) -> std::string {
            if (v == "all" || (!v.empty() && v.size() < 9 && v.find_first_not_of("0123456789") == std::string::npos))
                return {};
            return "a village set number or all";
        });
    cli.add_option("--report", options.report, "With --bot: write what the games did to FILE as JSON");
    cli.add_flag("--instant-roll", options.instantRoll, "Draw the dice at once instead of throwing them");
    cli.add_option("--bot-actions", options.botActions, "Stop the bot after N actions, keeping the save")
        ->check(CLI::NonNegativeNumber);
    cli.add_flag("--resume", options.resume, "The bot goes on from the saved game");
    bool memoryStore = false;
    bool noSave = false;
    auto* memoryOption = cli.add_flag("--memory-store", memoryStore,
                                      "Keep the game save in memory (bot runs): serialised and read back, never written; "
                                      "the profile and achievements are kept in memory for the run too");
    // Excluding the memory flag makes giving both a parse error, so at most one of the two save
    // store assignments after the parse takes effect.
    cli.add_flag("--no-save", noSave,
                 "Keep no game save at all (simulation runs); the profile and achievements are kept in memory "
                 "for the run, never read from nor written to the data folder")
        ->excludes(memoryOption);
    cli.add_flag("--drag-shot", options.dragShot,
                 "With --bot and --screenshot: when the bot stops, drag a building shape over a place where "
                 "it fits and take the frame mid-drag");
    std::string cloudDir;
    cli.add_option("--cloud-dir", cloudDir,
                   "The folder that holds the cloud copy of the profile (point it at a synced folder)");
    cli.add_flag("--print-profile", options.printProfile,
                 "Print the active profile as XML text and exit (1 when there is none or it cannot be read)");
    cli.add_option("--profile-name", options.profileName,
                   "The nick of the profile made when there is none; renames an existing profile");
    cli.add_option("--show-panel", options.showPanel,
                   "With --screenshot: show this menu panel (MainMenu, ProfileCreator, Settings, ProfileRename, "
                   "Progress)");
    cli.add_flag("--from-menu", options.fromMenu,
                 "With --bot: start as a player does, through the loading scene, the naming panel and the menu");
    // On a bad option, and also for --help, this macro prints the message and returns from main,
    // so no App is built and the code below sees only checked values.
    CLI11_PARSE(cli, argc, argv);
    // An empty text counts as not given and leaves the optional unset; the content and data
    // folders follow the same rule.
    if (!cloudDir.empty()) options.cloudDir = cloudDir;
    if (memoryStore) options.saveStore = rh::GameSaveStore::Memory;
    if (noSave) options.saveStore = rh::GameSaveStore::None;
    // With "all" villageSetId keeps its 0 and allSets decides; "12" gives villageSetId 12 with
    // allSets false; without --set both keep their defaults.
    if (set == "all") options.allSets = true;
    else if (!set.empty()) options.villageSetId = std::stoi(set);
    // The handle converts to true when the option appeared, so --seed 0 sets the optional to 0,
    // while leaving it out keeps it empty.
    if (*seedOption) options.seed = seed;
    if (!contentDir.empty()) options.contentDir = contentDir;
    if (!dataDir.empty()) options.dataDir = dataDir;

#ifdef __EMSCRIPTEN__
    // In the page the frames run after main has left, so the app lives on the heap, for good.
    auto* app = new rh::App(std::move(options), argc > 0 ? argv[0] : nullptr);
    return app->Run();
#else
    rh::App app(std::move(options), argc > 0 ? argv[0] : nullptr);
    return app.Run();
#endif
}
