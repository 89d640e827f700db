/*
 * Puts the shipped HUD template into a real engine and checks that counters, buttons, caption,
 * layout and flying effects follow the treasury and the host. A treasury change reaches a label
 * through a counter's Refresh or the refresh event; button states come from switches on the test
 * host, read again when an event fires or StatusRefresh is called. Effects freeze their counter
 * and hold back its new values until they arrive, so those tests advance time in fixed frames. The
 * host starts without a treasury, so tests that read counters assign one first. The resume button
 * test stands apart, with its own engine and a temporary folder.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <vector>

#include "game/ButtonResumeController.h"
#include "game/ButtonTurnEnd.h"
#include "game/ButtonUndo.h"
#include "game/CounterPeons.h"
#include "game/CounterResource.h"
#include "game/CounterVP.h"
#include "game/HudController.h"
#include "game/HudHost.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiTree.h"
#include "shell/CameraOrthoAutoAdjust.h"
#include "game/HudRoundLabel.h"
#include "platform/i18n/LocalizationLoader.h"
#include "platform/i18n/LocalizationTable.h"
#include "shell/AppText.h"
#include "game/HudVfxHarvesting.h"
#include "sheet/SheetVfx.h"
#include "game/UiPlacement.h"
#include "persistence/GameSaveManager.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentLoader.h"
#include "platform/content/EngineTypes.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/storage/TempFolder.h"
#include "platform/events/GameEvent.h"
#include "platform/time/Timers.h"
#include "platform/tween/TweenRunner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "game/GameTypes.h"
#include "sheet/ElementColor.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {
namespace {

constexpr float kStep = 1.0f / 60.0f;  // seconds per frame

/// The running game as the HUD sees it: a real treasury and switches for the buttons.
class TestHost : public HudHost {
public:
    explicit TestHost(TreasuryController* t) : treasury(t) {}
    TreasuryController* ActiveTreasury() override { return treasury; }
    bool IsUndoPossible() const override { return undoPossible; }
    void CommandUndo() override { ++undos; }
    void RoundNext() override { ++roundNexts; }
    bool GameTurnEndIsActive() const override { return turnEndActive; }
    void GameExit() override { ++exits; }
    void TokenPopupShow() override { ++tokenPopups; }
    bool IsTokenInteractable() const override { return tokenWaiting; }
    std::optional<RoundInfo> CurrentRound() const override { return round; }

    // Public and writable, so a test can swap what the HUD sees between two refreshes.
    TreasuryController* treasury;
    bool undoPossible = false;
    bool tokenWaiting = false;
    bool turnEndActive = false;
    // Empty means that no game runs, for which the round caption must be blank.
    std::optional<RoundInfo> round;
    // Counts rather than flags, so a command sent twice by one click fails the test.
    int undos = 0, roundNexts = 0, exits = 0, tokenPopups = 0;
};

/// The shipped HUD template under a camera, with timers and tweens, a seeded generator and a
/// treasury holding the shipped resources.
class HudFixture : public ::testing::Test {
protected:
    HudFixture() {
        // Both sets of component types are registered before Load, so the content can refer to
        // either.
        RegisterEngineTypes(registry);
        RegisterGameTypes(registry);
        content.Load(ROLLHAVEN_TEST_CONTENT, faults);
        // A fixed seed makes the random parts of the effects repeat from run to run.
        engine.Rng().Seed(1234);
        SceneObject& cam = engine.CreateObject("Main Camera");
        cam.localPosition = {0, 0, -10};
        // Half of 19.2 world units, so a canvas 1920 units high has 100 units for each world unit;
        // the harvesting test relies on this.
        cam.AddComponent<Camera>().orthographicSize = 9.6f;
        SceneObject& empire = engine.CreateObject("Empire");
        treasury = &empire.AddComponent<TreasuryController>();
        // One entry for each of the five resource counters that SetUp expects, all starting at
        // zero.
        for (const char* name : {"Apple", "Stone", "Wood", "Gold", "Joker"})
            treasury->Resources.emplace_back(content.Assets().Get<Resource>(name), 0);
        // Lets the treasury pay a shortfall with jokers, which the joker counter test depends on.
        treasury->JokerResource = content.Assets().Get<Resource>("Joker");
        // After a loading fault the HUD is not built and hud stays null. A constructor cannot use
        // fatal assertions, so SetUp reports what went wrong here.
        if (faults.empty()) hudObject = content.Templates().Instantiate("Hud", engine, &faults);
        if (hudObject) hud = hudObject->GetComponent<HudController>();
        if (hud) hud->SetHost(&host);
    }

    void SetUp() override {
        // Checked first, because a content fault also leaves hud null and its text names the real
        // cause.
        ASSERT_TRUE(faults.empty()) << faults.front().ToString();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(hud->VPCounter, nullptr);
        ASSERT_NE(hud->PeonsCounter, nullptr);
        ASSERT_EQ(hud->ResourceCounters.size(), 5u);
    }

    void Tick(float seconds) {
        // Runs whole frames, so the time is rounded up: 0.04 s takes three frames, which is 0.05
        // s.
        for (float t = 0; t < seconds; t += kStep) engine.Tick(kStep);
    }
    /// Ticks until the counter has no effect in flight (at most 5 s of game time).
    void TickUntilArrived(Counter& counter, std::int32_t inFlight = 0) {
        // Passing a count above zero stops the wait while that many effects are still in the air.
        for (int i = 0; i < 300 && counter.RefreshFreezeCounter() > inFlight; ++i) engine.Tick(kStep);
        // Fails on a timeout and also when two effects land in the same frame and the count drops
        // past the wanted one. A fatal assertion here leaves only this helper; the calling test
        // goes on.
        ASSERT_EQ(counter.RefreshFreezeCounter(), inFlight);
    }
    const Resource* Wood() { return content.Assets().Get<Resource>("Wood"); }
    const Resource* Joker() { return content.Assets().Get<Resource>("Joker"); }
    static std::string Shown(const Counter& c) { return c.Label ? c.Label->Text() : "<no label>"; }
    // A flash is recognised purely by the icon's scale, so the counter must have an icon and
    // nothing else may scale it.
    static bool IsFlashing(const Counter& c) { return c.Icon->Object().localScale != Vec3::One(); }

    // Members are built in this order: the loader needs the registry, and the timers and tweens
    // need the engine. Destruction runs backwards, so the engine's objects go before the content
    // whose assets they point to.
    ComponentRegistry registry;
    ContentLoader content{registry};
    ContentFaults faults;
    Engine engine;
    Timers& timers = engine.AddSystem<Timers>(engine);
    TweenRunner& tweens = engine.AddSystem<TweenRunner>(engine);
    TreasuryController* treasury = nullptr;
    TestHost host{nullptr};
    SceneObject* hudObject = nullptr;
    HudController* hud = nullptr;
};

TEST_F(HudFixture, CountersShowTheTreasuryOnRefreshThroughTheShippedBindings) {
    host.treasury = treasury;
    treasury->Gain({Wood(), 3}, false);
    treasury->PeonGain(2, false, PeonAction::Unspecified);
    treasury->VPGain(5, false);
    // The event is fired instead of calling Refresh on each counter, so the listeners set up in
    // the template are what is tested.
    content.Assets().Get<GameEvent>("OnRefreshEvent")->Trigger();
    CounterResource* wood = hud->GetResourceCounter(Wood());
    ASSERT_NE(wood, nullptr);
    EXPECT_EQ(Shown(*wood), "3");
    EXPECT_EQ(Shown(*hud->PeonsCounter), "2");
    EXPECT_EQ(Shown(*hud->VPCounter), "5");
    EXPECT_EQ(hud->GetResourceCounter(nullptr), nullptr);
}

// Every counter's drop shadow shows the counter's own number, not the template's "0" behind it.
TEST_F(HudFixture, EachCountersShadowShowsItsNumber) {
    host.treasury = treasury;
    treasury->Gain({Wood(), 3}, false);
    treasury->Gain({Joker(), 2}, false);
    treasury->PeonGain(12, false, PeonAction::Unspecified);
    treasury->VPGain(5, false);
    content.Assets().Get<GameEvent>("OnRefreshEvent")->Trigger();
    std::vector<Counter*> all = {hud->VPCounter, hud->PeonsCounter};
    all.insert(all.end(), hud->ResourceCounters.begin(), hud->ResourceCounters.end());
    for (Counter* c : all) {
        ASSERT_NE(c->LabelShadow, nullptr) << c->Object().Name();
        EXPECT_EQ(c->LabelShadow->Text(), Shown(*c)) << c->Object().Name();
    }
    // Shadow and label would also agree if both still read "0", so one known number is checked
    // outright.
    EXPECT_EQ(hud->PeonsCounter->LabelShadow->Text(), "12");
}

// A rolled joker is seen: the HUD has a joker counter, shown only while the player holds one.
TEST_F(HudFixture, TheJokerCounterShowsWhileTheJokerIsHeld) {
    host.treasury = treasury;
    CounterResource* joker = hud->GetResourceCounter(Joker());
    ASSERT_NE(joker, nullptr);
    ASSERT_NE(joker->ShownWhenHeld, nullptr);
    auto* refresh = content.Assets().Get<GameEvent>("OnRefreshEvent");
    // The counter appears and disappears on a refresh, so each treasury change in this test is
    // followed by one.
    refresh->Trigger();
    EXPECT_FALSE(joker->ShownWhenHeld->ActiveInHierarchy()) << "none held";
    treasury->Gain({Joker(), 1}, false);
    refresh->Trigger();
    EXPECT_TRUE(joker->ShownWhenHeld->ActiveInHierarchy());
    EXPECT_TRUE(joker->Label->IsActiveAndEnabled());
    EXPECT_EQ(Shown(*joker), "1");
    // Spent on a shortfall of wood, it is gone again.
    treasury->Sink({Wood(), 1}, DiscountType::None, false);
    // No wood is held, so the one missing piece is paid with the only joker, taking it from 1 to
    // 0.
    EXPECT_EQ(treasury->ResourceQuantity(Joker()), 0);
    refresh->Trigger();
    EXPECT_FALSE(joker->ShownWhenHeld->ActiveInHierarchy());
}

// The round caption: "Round 3 of 8" in each language, the last round marked as the last, and
// nothing while no game runs.
TEST_F(HudFixture, TheRoundCaptionNamesTheRoundAndMarksTheLast) {
    LocalizationTable table;
    LocalizationLoader::LoadFolder(table, std::filesystem::path(ROLLHAVEN_TEST_CONTENT) / "i18n");
    engine.Services().Provide<LocalizationTable>(&table);
    auto* caption = hudObject->GetComponentInChildren<HudRoundLabel>(true);
    ASSERT_NE(caption, nullptr);
    ASSERT_NE(caption->Label, nullptr);
    struct Case {
        const char* language;
        std::optional<HudHost::RoundInfo> round;
        const char* shown;
        bool last;
    };
    // The round index counts from zero and the second number is the total: index 2 of 8 reads as
    // round 3, and index 7 is the last because 7 + 1 = 8.
    const std::vector<Case> cases = {
        {"en", HudHost::RoundInfo{2, 8}, "Round 3 of 8", false},
        {"en", HudHost::RoundInfo{0, 8}, "Round 1 of 8", false},
        {"en", HudHost::RoundInfo{7, 8}, "Last round: 8 of 8", true},
        {"fr", HudHost::RoundInfo{2, 8}, "Manche 3 sur 8", false},
        {"fr", HudHost::RoundInfo{7, 8}, "Dernière manche : 8 sur 8", true},
        {"en", std::nullopt, "", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(table.SetLanguage(c.language));
        host.round = c.round;
        // Neither the language nor the round is pushed to the caption by this test, so it asks for
        // a redraw after changing both.
        hud->StatusRefresh();
        EXPECT_EQ(caption->Label->Text(), c.shown) << c.language;
        if (c.round) {
            // Comparing the two truth values checks both directions: the last round must have the
            // special colour and the others must not.
            EXPECT_EQ(caption->Label->color == caption->ColorLast, c.last) << c.shown;
        }
    }
    // The table is a local and the engine outlives this test body, so the services must let go of
    // it here.
    engine.Services().Withdraw<LocalizationTable>(&table);
}

// In any window shape the HUD keeps to the board's column: the column the world camera gives
// the board's reference width, centred. Wide windows must not spread counters and buttons apart.
TEST_F(HudFixture, TheHudKeepsToTheBoardsColumnAtAnyWindowShape) {
    auto* canvas = hudObject->GetComponent<rh::Canvas>();
    ASSERT_NE(canvas, nullptr);
    const Vec2 boardReference{10.8f, 19.2f};  // the game scene's camera fit, world units
    for (const Vec2 window : {Vec2{540, 960}, Vec2{1080, 2400}, Vec2{1920, 1080}, Vec2{2560, 1080}, Vec2{1000, 1000},
                              Vec2{1536, 2048}}) {
        canvas->screenSize = window;
        const float halfHeight = CameraOrthoAutoAdjust::HalfHeightFor(boardReference, window);
        // The window's height shows twice the half height in world units, which gives the pixels
        // per unit. With a half height of 9.6, a 1920x1080 window gives 10.8 * 1080 / 19.2 = 607.5
        // pixels, a column from 656.25 to 1263.75.
        const float boardPixels = boardReference.x * window.y / (2.0f * halfHeight);
        const float left = (window.x - boardPixels) * 0.5f, right = (window.x + boardPixels) * 0.5f;
        int checked = 0;
        UiTree::Walk(*canvas, [&](const UiNode& node) {
            // The root and objects without a graphic are skipped: they draw nothing, and their
            // frames may well be wider than the column.
            if (node.object == hudObject || !node.object->GetComponent<Graphic>()) return;
            const Rect r = node.frame.rect;
            // Node frames are in canvas units, while the column is in window pixels, hence the
            // scale.
            const float x0 = r.x * canvas->Scale(), x1 = (r.x + r.w) * canvas->Scale();
            // Half a pixel of slack absorbs rounding in the layout.
            EXPECT_GE(x0, left - 0.5f) << node.object->Name() << " in " << window.x << "x" << window.y;
            EXPECT_LE(x1, right + 0.5f) << node.object->Name() << " in " << window.x << "x" << window.y;
            ++checked;
        });
        // Without this the test would pass if the walk found nothing to measure.
        EXPECT_GT(checked, 20);
    }
}

TEST_F(HudFixture, VictoryPointsFlashOnlyWhenTheyRisePeonsOnAnyChange) {
    host.treasury = treasury;
    treasury->VPGain(4, false);
    treasury->PeonGain(4, false, PeonAction::Unspecified);
    // Puts both counters at 4 as their starting value, so the first case is compared with 4 and
    // not with the template's text.
    hud->VPCounter->RefreshSilent();
    hud->PeonsCounter->RefreshSilent();
    Tick(0.5f);
    ASSERT_FALSE(IsFlashing(*hud->VPCounter)) << "a silent refresh never flashes";

    struct Case {
        Counter* counter;
        std::function<void()> change;
        bool flashes;
        const char* shown;
    };
    // The cases build on one another and must stay in order: points go 4, 1, 3 and peons go 4, 1,
    // 2, 2.
    const std::vector<Case> cases = {
        {hud->VPCounter, [&] { treasury->VPGain(-3, false); }, false, "1"},  // an undo took points back
        {hud->VPCounter, [&] { treasury->VPGain(2, false); }, true, "3"},
        {hud->PeonsCounter, [&] { treasury->PeonSink(3, PeonAction::Unspecified); }, true, "1"},
        {hud->PeonsCounter, [&] { treasury->PeonGain(1, false, PeonAction::Unspecified); }, true, "2"},
        {hud->PeonsCounter, [] {}, false, "2"},  // unchanged
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        cases[i].change();
        cases[i].counter->Refresh();
        // A flash is a scale change over time, so two frames pass before the icon is read.
        engine.Tick(kStep);
        engine.Tick(kStep);
        EXPECT_EQ(IsFlashing(*cases[i].counter), cases[i].flashes) << "case " << i;
        EXPECT_EQ(Shown(*cases[i].counter), cases[i].shown) << "case " << i;
        Tick(0.6f);  // the flash ends at scale one
        ASSERT_FALSE(IsFlashing(*cases[i].counter)) << "case " << i;
    }
}

TEST_F(HudFixture, RefreshesWaitForTheEffectsInFlightAndShowAsTheyArrive) {
    host.treasury = treasury;
    CounterResource& wood = *hud->GetResourceCounter(Wood());
    wood.Refresh();
    ASSERT_EQ(Shown(wood), "0");

    // Different delays keep the two arrivals apart, so the value shown after each can be checked
    // on its own.
    hud->VfxHarvest(Wood(), {1, 2, 0}, 0.0f);
    hud->VfxHarvest(Wood(), {1, 2, 0}, 0.1f);
    // No frame has run yet: an effect counts from the moment it is asked for, even while its delay
    // is still running.
    ASSERT_EQ(wood.RefreshFreezeCounter(), 2);
    treasury->Gain({Wood(), 1}, false);
    wood.Refresh();
    treasury->Gain({Wood(), 1}, false);
    wood.Refresh();
    treasury->Gain({Wood(), 1}, false);
    wood.Refresh();
    // One value per effect: the first, and the newest in place of the second.
    EXPECT_EQ(wood.ValuesWaitingForDisplay(), (std::vector<std::int32_t>{1, 3}));
    EXPECT_EQ(Shown(wood), "0");

    // The first arrival releases the oldest waiting value, 1; the second releases 3. The total of
    // 2 is never shown.
    TickUntilArrived(wood, 1);
    EXPECT_EQ(Shown(wood), "1");
    TickUntilArrived(wood, 0);
    EXPECT_EQ(Shown(wood), "3");
    EXPECT_TRUE(wood.ValuesWaitingForDisplay().empty());
    // Gives the arrived effects a few frames to be removed before they are counted.
    Tick(0.1f);
    EXPECT_EQ(wood.Object().GetComponentsInChildren<HudVfxHarvesting>().size(), 0u)
        << "arrived effects destroy themselves";

    // Nothing in flight: a refresh shows at once.
    treasury->Gain({Wood(), 2}, false);
    wood.Refresh();
    EXPECT_EQ(Shown(wood), "5");
}

TEST_F(HudFixture, ACounterHiddenWhileEffectsFlyStartsCleanWhenShownAgain) {
    host.treasury = treasury;
    Counter& peons = *hud->PeonsCounter;
    peons.Refresh();
    hud->VfxPeonCollect({0, 0, 0}, 0.0f);
    // This one is still waiting out its delay when the HUD is hidden at about 0.05 s, so both a
    // flying and a pending effect are covered.
    hud->VfxPeonCollect({0, 0, 0}, 0.3f);
    treasury->PeonGain(2, false, PeonAction::Unspecified);
    peons.Refresh();
    // Leaves the icon in the middle of a flash when the HUD goes away; its scale must be back at
    // one afterwards.
    peons.Flash();
    Tick(0.05f);
    // The single waiting value is the total of 2, read by the one refresh above.
    ASSERT_EQ(peons.ValuesWaitingForDisplay().size(), 1u);

    hud->Deactivate();
    Tick(0.1f);
    hud->Activate();
    EXPECT_EQ(peons.RefreshFreezeCounter(), 0);
    EXPECT_TRUE(peons.ValuesWaitingForDisplay().empty());
    EXPECT_EQ(peons.Icon->Object().localScale, Vec3::One());

    // The old effects neither arrive nor freeze the counter again.
    Tick(2.0f);
    // Two seconds is far beyond the longer delay of 0.3 s, so a leftover timer would have fired by
    // now.
    EXPECT_EQ(peons.RefreshFreezeCounter(), 0);
    EXPECT_EQ(peons.Object().GetComponentsInChildren<HudVfxHarvesting>(true).size(), 0u);
    // The waiting 2 was dropped, not shown late, so the label keeps its old text until the next
    // refresh.
    EXPECT_EQ(Shown(peons), "0");
    treasury->PeonGain(1, false, PeonAction::Unspecified);
    peons.Refresh();
    // A refresh reads the current total, so the dropped value costs nothing: 2 + 1 = 3.
    EXPECT_EQ(Shown(peons), "3");

    // A new effect after showing again freezes and releases the counter as usual.
    hud->VfxPeonCollect({0, 0, 0}, 0.0f);
    treasury->PeonGain(1, false, PeonAction::Unspecified);
    peons.Refresh();
    // The total is already 4, but the new effect holds it back until it arrives.
    EXPECT_EQ(Shown(peons), "3");
    TickUntilArrived(peons);
    EXPECT_EQ(Shown(peons), "4");
}

TEST_F(HudFixture, HarvestingEffectStartsOverTheWorldPositionAndEndsOnTheCounter) {
    host.treasury = treasury;
    CounterResource& wood = *hud->GetResourceCounter(Wood());
    // World origin is the middle of the screen; one world unit is 100 canvas units here.
    hud->VfxHarvest(Wood(), {0, 0, 0}, 0.0f);
    auto effects = wood.Object().GetComponentsInChildren<HudVfxHarvesting>();
    ASSERT_EQ(effects.size(), 1u);
    const auto* rect = effects[0]->GetComponent<RectTransform>();
    const Vec2 start = UiPlacement::PivotPoint(*rect);
    // The middle of a 1080 by 1920 canvas; the tolerance allows a start slightly off the exact
    // point.
    EXPECT_NEAR(start.x, 540.0f, 31.0f);
    EXPECT_NEAR(start.y, 960.0f, 31.0f);
    EXPECT_EQ(effects[0]->Icon->sprite, "wood");

    Vec2 last = start;
    const Vec2 target = UiPlacement::PivotPoint(*wood.GetComponent<RectTransform>());
    // The position is taken before each tick, because an effect destroys itself after arriving and
    // its transform must not be read then. What remains in last is the place one frame before
    // arrival.
    for (int i = 0; i < 300 && wood.RefreshFreezeCounter() > 0; ++i) {
        last = UiPlacement::PivotPoint(*rect);
        engine.Tick(kStep);
    }
    EXPECT_LT((last - target).Length(), 40.0f) << "the last frames of the flight are at the counter";
}

// Sheet elements ask for their effects through SheetVfx only: the HUD provides itself as its
// engine's while it lives, and nothing is provided once it is gone.
TEST_F(HudFixture, TheHudIsItsEnginesSheetEffectsWhileItLives) {
    host.treasury = treasury;
    ASSERT_TRUE(hudObject->ActiveInHierarchy());
    SheetVfx* vfx = SheetVfx::Of(engine);
    // The lookup returns the interface, so the HUD pointer is converted to the same base before
    // comparing.
    ASSERT_EQ(vfx, static_cast<SheetVfx*>(hud));
    CounterResource& wood = *hud->GetResourceCounter(Wood());
    vfx->VfxHarvest(Wood(), {0, 0, 0}, 0.0f);
    EXPECT_EQ(wood.Object().GetComponentsInChildren<HudVfxHarvesting>().size(), 1u);
    engine.Destroy(*hudObject);
    // The fixture's pointer would dangle after the destruction, so it is cleared.
    hud = nullptr;
    engine.Tick(kStep);
    EXPECT_EQ(SheetVfx::Of(engine), nullptr);
}

TEST_F(HudFixture, VpCollectMultipleSpacesEachEffectByTheDeltaRange) {
    host.treasury = treasury;
    Counter& vp = *hud->VPCounter;
    // Equal limits demand a fixed gap; the second range allows a random one between its two ends.
    for (const Vec2 range : {Vec2{0.5f, 0.5f}, Vec2{0.2f, 0.4f}}) {
        hud->vfxCollectDelayDeltaMinMax = range;
        hud->VfxVpCollectMultiple({0, 0, 0}, 3, 0.2f);
        // All three count at once, although none has appeared yet. The second range also starts
        // from zero, because the loop below runs until the last effect has landed.
        EXPECT_EQ(vp.RefreshFreezeCounter(), 3);
        // The game time at which each effect appears under the counter.
        std::vector<double> spawned;
        // Remembers effects already noted, so that each adds one time although it is found again
        // on every frame of its flight.
        std::vector<SceneObject*> seen;
        double now = 0;
        for (int i = 0; i < 300 && vp.RefreshFreezeCounter() > 0; ++i) {
            engine.Tick(kStep);
            now += kStep;
            for (auto* fx : vp.Object().GetComponentsInChildren<HudVfxHarvesting>())
                if (std::find(seen.begin(), seen.end(), &fx->Object()) == seen.end()) {
                    seen.push_back(&fx->Object());
                    spawned.push_back(now);
                }
        }
        ASSERT_EQ(spawned.size(), 3u);
        // The first effect obeys only the starting delay; the range applies to the gaps after it.
        EXPECT_NEAR(spawned[0], 0.2, 1.5 * kStep);
        for (std::size_t i = 1; i < spawned.size(); ++i) {
            const double gap = spawned[i] - spawned[i - 1];
            // Times are only known to the frame, so a frame and a half is allowed on either side:
            // a gap of 0.5 s may measure from 0.475 to 0.525 s.
            EXPECT_GE(gap, range.x - 1.5 * kStep) << "range " << range.x;
            EXPECT_LE(gap, range.y + 1.5 * kStep) << "range " << range.y;
        }
    }
}

TEST_F(HudFixture, TurnEndAndUndoButtonsFollowTheHost) {
    // These paths are names inside the shipped template; renaming an object there breaks the
    // lookup.
    auto* turnEnd = hudObject->FindByPath("BottomBar/TurnEnd");
    auto* undo = hudObject->FindByPath("BottomBar/Undo");
    ASSERT_TRUE(turnEnd && undo && turnEnd->GetComponent<ButtonTurnEnd>() && undo->GetComponent<ButtonUndo>());
    Button& turnEndButton = *turnEnd->GetComponent<Button>();
    Button& undoButton = *undo->GetComponent<Button>();
    for (const bool turnEndActive : {false, true})
        for (const bool undoPossible : {false, true}) {
            // All four combinations are tried, so a button that followed the other one's switch
            // would be caught.
            host.turnEndActive = turnEndActive;
            host.undoPossible = undoPossible;
            content.Assets().Get<GameEvent>("OnEmpireExpandingStartedEvent")->Trigger();
            EXPECT_EQ(turnEndButton.interactable, turnEndActive);
            EXPECT_EQ(undoButton.interactable, undoPossible);
        }
    // The token button and its exclamation mark follow a waiting token.
    Button& tokenButton = *hudObject->FindByPath("BottomBar/Tokens")->GetComponent<Button>();
    SceneObject* mark = hudObject->FindByPath("BottomBar/Tokens/Exclamation");
    ASSERT_NE(mark, nullptr);
    // Going back to true shows that the button and mark can return, not just disappear.
    for (const bool waiting : {true, false, true}) {
        host.tokenWaiting = waiting;
        content.Assets().Get<GameEvent>("OnRefreshEvent")->Trigger();
        EXPECT_EQ(tokenButton.interactable, waiting);
        EXPECT_EQ(mark->ActiveSelf(), waiting);
    }
    // Only the increase is compared, so the check does not depend on the count before the click.
    // The loops above ended with the switches on, so the buttons are enabled when clicked.
    const int before = host.roundNexts;
    turnEndButton.Click();
    undoButton.Click();
    hudObject->FindByPath("BottomBar/Exit")->GetComponent<Button>()->Click();
    hudObject->FindByPath("BottomBar/Tokens")->GetComponent<Button>()->Click();
    EXPECT_EQ(host.roundNexts, before + 1);
    EXPECT_EQ(host.undos, 1);
    EXPECT_EQ(host.exits, 1);
    EXPECT_EQ(host.tokenPopups, 1);

    // Without a host the buttons go dead rather than reach a game that is not there.
    hud->SetHost(nullptr);
    // The buttons are judged after a status refresh, so this does not show whether SetHost alone
    // would disable them.
    hud->StatusRefresh();
    EXPECT_FALSE(turnEndButton.interactable);
    EXPECT_FALSE(undoButton.interactable);
    EXPECT_FALSE(tokenButton.interactable);
}

TEST(ButtonResumeController, ShowsTheButtonExactlyWhenASaveExists) {
    test::TempFolder folder;
    Engine engine;
    // The controller is not given this manager directly; it is reached through the engine, as the
    // Of calls below do.
    GameSaveManager saves{engine, folder.Path()};
    SceneObject& menu = engine.CreateObject("Menu");
    SceneObject& resume = engine.CreateObject("Resume", &menu);
    auto& controller = menu.AddComponent<ButtonResumeController>();
    controller.ResumeButton = &resume;
    controller.Refresh();
    EXPECT_FALSE(resume.ActiveSelf());
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the refresh.
    std::ofstream(GameSaveManager::Of(engine).GameSavePath()) << "not even a valid save";
    controller.Refresh();
    EXPECT_TRUE(resume.ActiveSelf()) << "any save file offers a resume";
    GameSaveManager::Of(engine).GameSavedDelete();
    // No Refresh is called after the deletion, so only showing the menu again can hide the button.
    // ActiveSelf reads the button's own flag, so hiding its parent menu would not satisfy the
    // check.
    menu.SetActive(false);
    menu.SetActive(true);
    EXPECT_FALSE(resume.ActiveSelf()) << "refreshed when the menu shows";
}

}  // namespace
}  // namespace rh
