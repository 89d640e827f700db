/*
 * Runs the abilities a building can offer once the dice have landed, from the offer through the
 * popup to the answer given back to the caller. A test usually makes the building work, rolls,
 * triggers the ability, acts on the popup's content, lets the engine settle and then compares
 * treasury, dice and answers. The treasury, the dice, the building's used mark and the rolls
 * recorded by the host are shared by all steps of a test, so loops reset what the next pass would
 * otherwise inherit. An ok answer goes with dice handed over for a new throw; a cancel means there
 * is nothing to throw.
 */
#include <gtest/gtest.h>

#include "abilities/AbilityActLog.h"
#include "abilities/AbilityResourceGain.h"
#include "abilities/BarracksAbility.h"
#include "abilities/GenericTextAndSelectableDiceContent.h"
#include "abilities/MythicTreeContent.h"
#include "abilities/PayToRerollNumberOfDiceAbility.h"
#include "abilities/RerollNumberOfResourceDiceWithResultAbility.h"
#include "abilities/RerollNumberOfResourceDiceWithResultContent.h"
#include "abilities/RerollResourceNumberOfTimesAbility.h"
#include "abilities/RerollResourceNumberOfTimesContent.h"
#include "abilities/RerollWorkerDieIfNumberWasRolledAbility.h"
#include "abilities/Trade2SameResourceDiceResultsAbility.h"
#include "abilities/TriggerIfResourceIsRolledPostRollAbility.h"
#include "abilities/AbilityFixture.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/SelectableItem.h"
#include "platform/ui/Toggle.h"

namespace rh::testing_abilities {
namespace {

using PostRollAbilities = AbilityFixture;

// Finds the ability by its stage and returns it as the common modal base, so one loop can question
// every building's ability without knowing its concrete type.
BuildingModalAbility& PostRoll(BuildingController& b) {
    auto* a = dynamic_cast<BuildingModalAbility*>(b.ModalAbility(BuildingAbilityStage::PostRoll));
    EXPECT_NE(a, nullptr) << b.Object().Name();
    return *a;
}

// Switches the toggles on in the order listed. That order matters where a test later compares the
// dice handed to the roller, which arrive in the order chosen. An index outside the list throws.
void Select(const std::vector<SelectableItem*>& items, std::initializer_list<int> which) {
    for (int k : which) items.at(static_cast<std::size_t>(k))->Toggle->SetIsOn(true);
}

// The rules the round stage machine relies on, for every post-roll ability of the set: a
// Trigger that answers false has already answered cancel, once; one that answers true has
// answered nothing yet and answers exactly once, however often the popup is closed.
TEST_F(PostRollAbilities, EveryTriggerAnswersExactlyOnce) {
    struct Case {
        const char* building;
        std::function<void()> offered;
        std::function<void()> notOffered;  // null: offered whenever the building works
    };
    // The setups are stored as functions because dice and treasury are shared: each has to run
    // right before the trigger it prepares, not when the table is built.
    const std::vector<Case> cases = {
        {"Building_Tollhouse", [&] { Gain("Gold", 1); Dice({Apple}, {3}); }, [&] { Dice({Apple}, {3}); }},
        {"Building_Watchtower", [&] { Dice({Apple}, {1}); }, [&] { Dice({Apple}, {4}); }},
        {"Building_Tradepost", [&] { Rolled({Wood, Wood}, {}); }, [&] { Rolled({Wood, Apple}, {}); }},
        {"Building_Lumberyard", [&] { Rolled({Stone}, {}); }, [&] { Rolled({Apple}, {}); }},
        {"Building_Workshop", [&] { Rolled({Stone}, {}); }, nullptr},
        {"Building_Orchard", [&] { Rolled({Apple}, {}); }, [&] { Rolled({Wood}, {}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.building);
        BuildingController& unbuilt = Building(c.building);
        // The dice are set up so that the ability would be offered, which leaves the building not
        // working as the only ground for the refusal.
        c.offered();
        Answers idle;
        EXPECT_FALSE(unbuilt.PostRollAbilityTrigger(idle.Ok(), idle.Cancel())) << "not working";
        EXPECT_EQ(idle.cancel, 1);
        EXPECT_EQ(idle.ok, 0);

        BuildingController& b = Working(c.building);
        if (c.notOffered) {
            c.notOffered();
            Answers none;
            EXPECT_FALSE(b.PostRollAbilityTrigger(none.Ok(), none.Cancel()));
            EXPECT_EQ(none.cancel, 1);
            EXPECT_EQ(none.ok, 0);
            // A refused offer also marks the building as used for the round. Without this reset
            // the next trigger would be refused for that reason, whatever the dice show.
            b.UsageReset();
        }
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        c.offered();
        Answers asked;
        ASSERT_TRUE(b.PostRollAbilityTrigger(asked.Ok(), asked.Cancel()));
        EXPECT_EQ(asked.Total(), 0) << "the answer comes with the player's";
        EXPECT_TRUE(PostRoll(b).IsAwaitingAnswer());
        Popup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        popup->No();
        Settle();
        EXPECT_EQ(asked.cancel, 1);
        EXPECT_EQ(asked.ok, 0);
        // The popup has already given its cancel. Both ways of answering are now called on the
        // ability itself, and neither may reach the callbacks again.
        PostRoll(b).Cancel();
        PostRoll(b).Execute();
        EXPECT_EQ(asked.Total(), 1) << "a second answer is not passed on";
        EXPECT_FALSE(PostRoll(b).IsAwaitingAnswer());
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
    }
}

TEST_F(PostRollAbilities, PayToRerollOffersTheDiceThePaymentLeaves) {
    BuildingController& b = Working("Building_Tollhouse");
    auto& a = AbilityOf<PayToRerollNumberOfDiceAbility>(b);
    struct Case {
        const char* what;
        int goldHeldBefore;
        std::vector<int> faces;
        bool canPay;
        std::size_t offered;  // of the worker die and the resource dice
    };
    // The worker die and two resource dice make three. In the first row the one gold held is the
    // one just rolled, so its die is set aside as payment and two remain. In the second row two
    // gold are held, so the payment need not touch the roll and all three stay on offer. In the
    // last row nothing can be paid, so no die is set aside.
    const std::vector<Case> cases = {
        {"the only gold came from the roll: its die pays", 0, {Gold, Apple}, true, 2},
        {"more gold held than rolled: every die", 1, {Gold, Apple}, true, 3},
        {"no gold, a rolled joker pays", 0, {Joker, Apple}, true, 2},
        {"neither gold nor joker", 0, {Apple, Wood}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The second row ends with gold in the treasury, and the rows after it must not be able to
        // pay with that.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        if (c.goldHeldBefore) Gain("Gold", c.goldHeldBefore);
        Rolled(c.faces, {3});
        EXPECT_EQ(a.canPayCost(), c.canPay);
        EXPECT_EQ(a.DiceAvailableForReroll().size(), c.offered);
        EXPECT_EQ(a.AllRolledDice().front().get(), WorkerDice().front().get()) << "the worker die first";
    }
    // Unable to pay: not offered, and used for the round.
    Answers none;
    // Dice and treasury are still those of the last row, with neither gold nor joker.
    EXPECT_FALSE(a.Trigger(none.Ok(), none.Cancel()));
    EXPECT_EQ(none.cancel, 1);
    EXPECT_TRUE(b.IsUsedInTurn());
}

TEST_F(PostRollAbilities, PayToRerollTakesBackWhatItRerollsAndPays) {
    BuildingController& b = Working("Building_Tollhouse", 1);
    auto& a = AbilityOf<PayToRerollNumberOfDiceAbility>(b);
    // With this gold and the rolled one, two are held and one is paid, so the gold die is not
    // needed as payment and appears among the four items.
    Gain("Gold", 1);
    Rolled({Gold, Apple, Wood}, {3});
    auto* content = dynamic_cast<GenericTextAndSelectableDiceContent*>(b.Content());
    ASSERT_NE(content, nullptr);
    Answers answers;
    ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel()));
    ASSERT_NE(ShownPopup(), nullptr);
    ASSERT_NE(content->ItemsSelectorMulti, nullptr);
    const auto items = content->ItemsSelectorMulti->ItemsAll();
    ASSERT_EQ(items.size(), 4u) << "worker, gold, apple, wood";
    EXPECT_EQ(content->ItemsSelectorMulti->SelectedItemsMax, 2) << "level + 1";
    EXPECT_FALSE(content->ButtonExecute->interactable) << "nothing chosen yet";
    Select(items, {0, 2});  // the worker die and the apple die
    EXPECT_TRUE(content->ButtonExecute->interactable);
    EXPECT_FALSE(items[3]->Toggle->IsInteractable()) << "at the maximum the others lock";
    // The pointers are taken before the reroll because the chosen dice then leave these lists, and
    // the same index would name another die or none.
    const rh::Dice* worker = WorkerDice().front().get();
    const rh::Dice* apple = ResourceDice()[1].get();
    content->Execute();
    Settle();
    EXPECT_EQ(answers.ok, 1);
    EXPECT_EQ(answers.cancel, 0);
    // Gold is 1 held + 1 rolled - 1 paid.
    EXPECT_EQ(Held("Gold"), 1) << "one paid of two";
    EXPECT_EQ(Held("Apple"), 0) << "the rerolled die's result taken back";
    EXPECT_EQ(Held("Wood"), 1);
    // The worker die was chosen too, so the peons its roll brought go back along with the apple.
    EXPECT_EQ(Treasury().Peons(), 0);
    ASSERT_EQ(host.rolls.size(), 1u);
    EXPECT_EQ(host.rolls[0].attempts, 1);
    ASSERT_EQ(host.rolls[0].dice.size(), 2u);
    EXPECT_EQ(host.rolls[0].dice[0].get(), worker) << "in the order chosen";
    EXPECT_EQ(host.rolls[0].dice[1].get(), apple);
    // Four dice less the two chosen leave gold and wood, which are also the two still in the
    // resource list below.
    EXPECT_EQ(host.rolls[0].preview.size(), 2u) << "the dice that stay";
    EXPECT_TRUE(WorkerDice().empty());
    EXPECT_EQ(ResourceDice().size(), 2u);
    EXPECT_TRUE(b.IsUsedInTurn());
}

TEST_F(PostRollAbilities, WorkerDieRerollsUpToLevelPlusAttemptsWhileItShowsAListedNumber) {
    struct Case {
        int level;
        int rerolls;
    };
    // Level 0 allows one reroll and level 2 allows three, each through an offer of its own.
    for (const Case c : {Case{0, 1}, Case{2, 3}}) {
        SCOPED_TRACE(c.level);
        BuildingController& b = Working("Building_Watchtower", c.level);
        auto& a = AbilityOf<RerollWorkerDieIfNumberWasRolledAbility>(b);
        const std::int32_t vp = Treasury().VictoryPoints();
        // The host keeps its records across both levels, so they are cleared for the counts below
        // to cover one level only.
        host.rolls.clear();
        host.substepDecreases = 0;
        Answers answers;
        for (int k = 0; k < c.rerolls; ++k) {
            // The faces alternate 1, 2, 1, so both listed numbers are met at level 2. The roll has
            // to be repeated in each pass because executing takes the worker die away.
            Rolled({Apple}, {k % 2 ? 2 : 1});
            ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel())) << k;
            ASSERT_NE(ShownPopup(), nullptr);
            auto* content = dynamic_cast<GenericTextAndSelectableDiceContent*>(b.Content());
            ASSERT_NE(content, nullptr);
            EXPECT_TRUE(content->ButtonExecute->interactable) << "the worker die is shown, not chosen";
            content->Execute();
            Settle();
            EXPECT_TRUE(WorkerDice().empty()) << "handed to the roller";
            EXPECT_EQ(Treasury().Peons(), 0) << "its peons taken back";
        }
        // One answers object collects the whole series, hence one ok for each reroll rather than
        // one in total.
        EXPECT_EQ(answers.ok, c.rerolls);
        EXPECT_EQ(Treasury().VictoryPoints(), vp + c.rerolls);
        EXPECT_EQ(host.substepDecreases, c.rerolls) << "the pass comes back to the building";
        EXPECT_EQ(static_cast<int>(host.rolls.size()), c.rerolls);
        // The die shows a listed number again, so only the spent attempts can explain the refusal.
        Rolled({Apple}, {1});
        Answers spent;
        EXPECT_FALSE(a.Trigger(spent.Ok(), spent.Cancel())) << "used up for the round";
        EXPECT_EQ(spent.cancel, 1);
        // Gives the attempts back, so that the next refusal comes from the number 3 alone. That
        // refusal must then drop the remaining attempts to 0.
        b.UsageReset();
        Rolled({Apple}, {3});
        Answers other;
        EXPECT_FALSE(a.Trigger(other.Ok(), other.Cancel())) << "3 is not listed";
        EXPECT_EQ(a.numberOfTimesLeftToReroll(), 0) << "what was left is used up";
        b.UsageReset();
    }
}

TEST_F(PostRollAbilities, TradeTwoTakesTheFirstPairInTheOrderOfEachResourcesFirstDie) {
    struct Case {
        std::vector<int> faces;
        int level;
        const char* traded;
        int tradedLeft;
        int gold;
    };
    // In the first row the apples complete their pair sooner, at the third die, but wood appeared
    // first and is the one traded. Three apples lose two and keep one. At level 2 the trade brings
    // 1 + 2 = 3 gold.
    const std::vector<Case> cases = {
        {{Wood, Apple, Apple, Wood}, 0, "Wood", 0, 1},
        {{Apple, Apple, Apple}, 0, "Apple", 1, 1},
        {{Stone, Apple, Stone}, 2, "Stone", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.traded);
        BuildingController& b = Working("Building_Tradepost", c.level);
        auto& a = AbilityOf<Trade2SameResourceDiceResultsAbility>(b);
        Rolled(c.faces, {});
        Answers answers;
        ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel()));
        ASSERT_NE(ShownPopup(), nullptr);
        auto* content = dynamic_cast<GenericTextAndSelectableDiceContent*>(b.Content());
        ASSERT_NE(content, nullptr);
        EXPECT_EQ(content->ItemsSelectorMulti->ItemsAll().size(), 2u) << "the pair is shown";
        // No item is selected first: the pair is already settled by the roll, and the player only
        // accepts or declines it.
        content->Execute();
        Settle();
        EXPECT_EQ(Held(c.traded), c.tradedLeft);
        EXPECT_EQ(Held("Gold"), c.gold) << "base quantity 1 + level";
        // The trade went through and the answer is still cancel, because the caller only needs an
        // ok when dice are to be thrown again.
        EXPECT_EQ(answers.cancel, 1) << "nothing to reroll";
        EXPECT_EQ(answers.ok, 0);
        EXPECT_EQ(ResourceDice().size(), c.faces.size()) << "the dice keep their faces";
        EXPECT_TRUE(b.IsUsedInTurn());
        // The expected amounts are totals, so gold and leftover apples must not carry over into
        // the next row.
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
    }
}

TEST_F(PostRollAbilities, RerollDiceWithResultOffersOnlyThatResourceUpToTheLimit) {
    BuildingController& b = Working("Building_Lumberyard");
    auto& a = AbilityOf<RerollNumberOfResourceDiceWithResultAbility>(b);
    Rolled({Apple, Wood}, {});
    Answers none;
    EXPECT_FALSE(a.Trigger(none.Ok(), none.Cancel())) << "no stone rolled";
    EXPECT_EQ(none.cancel, 1);
    EXPECT_TRUE(b.IsUsedInTurn()) << "not offered: used for the round";
    // Lifts the used mark set by the refusal, so the second roll can be offered.
    b.UsageReset();

    Rolled({Stone, Apple, Stone}, {});
    Answers answers;
    ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel()));
    ASSERT_NE(ShownPopup(), nullptr);
    auto* content = dynamic_cast<RerollNumberOfResourceDiceWithResultContent*>(b.Content());
    ASSERT_NE(content, nullptr);
    const auto items = content->ItemsSelectorMulti->ItemsAll();
    ASSERT_EQ(items.size(), 2u) << "the two stone dice";
    EXPECT_EQ(content->ItemsSelectorMulti->SelectedItemsMax, 1);
    EXPECT_FALSE(content->ButtonReroll->interactable);
    // Index 1 counts the offered stone dice only. The apple die lies between them, so this item is
    // the third die of the roll, index 2 in the resource list.
    Select(items, {1});
    EXPECT_TRUE(content->ButtonReroll->interactable);
    const rh::Dice* chosen = ResourceDice()[2].get();
    content->Reroll();
    Settle();
    EXPECT_EQ(answers.ok, 1);
    // Two stones were rolled and the result of the one being rerolled is taken back.
    EXPECT_EQ(Held("Stone"), 1);
    ASSERT_EQ(host.rolls.size(), 1u);
    EXPECT_EQ(host.rolls[0].dice.front().get(), chosen);
    EXPECT_EQ(host.rolls[0].preview.size(), 2u);
    EXPECT_EQ(ResourceDice().size(), 2u);
    EXPECT_TRUE(b.IsUsedInTurn());
}

TEST_F(PostRollAbilities, RerollOneDieGivesLevelPlusAttemptsThrows) {
    for (const int level : {0, 2}) {
        SCOPED_TRACE(level);
        BuildingController& b = Working("Building_Workshop", level);
        auto& a = AbilityOf<RerollResourceNumberOfTimesAbility>(b);
        host.rolls.clear();
        Rolled({Wood, Apple}, {});
        Answers answers;
        ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel()));
        ASSERT_NE(ShownPopup(), nullptr);
        auto* content = dynamic_cast<RerollResourceNumberOfTimesContent*>(b.Content());
        ASSERT_NE(content, nullptr);
        EXPECT_FALSE(content->ButtonReroll->interactable);
        // The selector takes a single die. It is filled here with the two rolled dice, and its
        // items are then read from the children of its object, the wood die first.
        content->ItemsSelector->Setup({ResourceDice()[0].get(), ResourceDice()[1].get()});
        Select(content->ItemsSelector->Object().GetComponentsInChildren<SelectableItem>(), {0});
        content->Reroll();
        Settle();
        EXPECT_EQ(answers.ok, 1);
        ASSERT_EQ(host.rolls.size(), 1u);
        // All attempts travel in one request: level 2 gives a single roll with 3 attempts. The
        // worker die ability instead makes a separate request for each attempt.
        EXPECT_EQ(host.rolls[0].attempts, level + 1);
        EXPECT_EQ(host.rolls[0].preview.size(), 1u);
        EXPECT_EQ(Held("Wood"), 0);
        EXPECT_EQ(Held("Apple"), 1);
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
    }
}

TEST_F(PostRollAbilities, OrchardTurnsEachChosenAppleDieIntoTwoApples) {
    BuildingController& b = Working("Building_Orchard", 1);
    auto& a = AbilityOf<TriggerIfResourceIsRolledPostRollAbility>(b);
    const std::int64_t actedBefore = AbilityActLog::Of(engine).Total();
    Rolled({Apple, Wood, Apple, Apple}, {});
    Answers answers;
    ASSERT_TRUE(a.Trigger(answers.Ok(), answers.Cancel()));
    ASSERT_NE(ShownPopup(), nullptr);
    auto* content = dynamic_cast<MythicTreeContent*>(b.Content());
    ASSERT_NE(content, nullptr);
    const auto items = content->ItemsSelectorMulti->ItemsAll();
    ASSERT_EQ(items.size(), 3u) << "the apple dice";
    EXPECT_EQ(content->ItemsSelectorMulti->SelectedItemsMax, 2) << "level + 1";
    // These are positions among the three apple dice, so the first and the last apple die are
    // chosen and the middle one keeps its single apple.
    Select(items, {0, 2});
    content->Trade();
    Settle();
    // Three apples were rolled; the two chosen dice give up one each and bring two each, which
    // makes 5.
    EXPECT_EQ(Held("Apple"), 3 - 2 + 2 * 2);
    EXPECT_EQ(answers.cancel, 1) << "nothing to reroll";
    EXPECT_EQ(answers.ok, 0);
    EXPECT_TRUE(host.rolls.empty());
    // Two dice were traded, yet the log grows by one, since the whole trade is a single act.
    EXPECT_EQ(AbilityActLog::Of(engine).Total(), actedBefore + 1);
}

TEST_F(PostRollAbilities, BarracksTradesAPeonForPointsUnlessTheWorkerDieShowsFour) {
    BuildingController& b = Working("Building_Tollhouse", 2);
    // This building already has a post-roll ability of its own. The added one is triggered
    // directly on the component, so the other takes no part.
    auto& barracks = b.Object().AddComponent<BarracksAbility>();
    struct Case {
        const char* what;
        std::vector<int> workers;
        bool offered;
    };
    const std::vector<Case> cases = {
        {"the worker die shows 4", {4}, false},
        {"no worker die", {}, false},
        {"the worker die shows 2", {2}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Treasury().ResetPeonsResourcesDiscountsBlueprints();
        Rolled({Apple}, c.workers);
        Answers answers;
        // Points are compared as a difference, so earlier points do not matter.
        const std::int32_t vp = Treasury().VictoryPoints();
        ASSERT_EQ(barracks.Trigger(answers.Ok(), answers.Cancel()), c.offered);
        if (!c.offered) {
            EXPECT_EQ(answers.cancel, 1);
            continue;
        }
        Popup* popup = ShownPopup();
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->ButtonYes, nullptr) << "a question has its yes and no";
        EXPECT_TRUE(popup->ButtonYes->Object().ActiveInHierarchy());
        popup->ButtonYes->Click();
        Settle();
        EXPECT_EQ(answers.cancel, 1);
        // The die showing 2 brought two peons and one was traded away.
        EXPECT_EQ(Treasury().Peons(), 1);
        EXPECT_EQ(Treasury().VictoryPoints(), vp + 3) << "level + 1";
        EXPECT_TRUE(b.IsUsedInTurn());
    }
}

}  // namespace
}  // namespace rh::testing_abilities

namespace rh::testing_abilities {
namespace {

// An event-driven ability: its reaction grants level + base units while the building works,
// its configured Response runs whether it acted or not, and its perform events are raised
// only when it acted. A modal ability never acts through its event.
TEST_F(PostRollAbilities, AResourceGainReactsToItsEventOnlyWhileTheBuildingWorks) {
    BuildingController& b = Building("Building_Tollhouse");
    auto& gain = b.Object().AddComponent<AbilityResourceGain>();
    // The base quantity is 2, to which the building's level is added when the reward is paid.
    gain.BonusContainer = ResourceContainer(R("Wood"), 2);
    GameEvent listened;
    GameEvent performed;
    gain.OnPerformAbilityEvents = {&performed};
    int responses = 0;
    gain.Response.AddListener([&](const ActionArgs&) { ++responses; });
    auto& heard = b.Object().AddComponent<testing_sheet::EventCounter>();
    performed.RegisterListener(&heard);
    listened.RegisterListener(&gain);
    // The building's modal ability listens to the same event, to show that hearing it neither
    // opens an offer nor pays.
    auto& modal = AbilityOf<PayToRerollNumberOfDiceAbility>(b);
    int modalResponses = 0;
    modal.Response.AddListener([&](const ActionArgs&) { ++modalResponses; });
    listened.RegisterListener(&modal);

    listened.Trigger(nullptr);
    EXPECT_EQ(Held("Wood"), 0) << "not working";
    EXPECT_EQ(responses, 1);
    EXPECT_EQ(heard.count, 0);

    Working("Building_Tollhouse", 1);
    // The building reports the quantity of its first ability, 1 + 1 = 2, while the added one works
    // out its own, 1 + 2 = 3. The two must not be confused when reading a reward from the
    // building.
    EXPECT_EQ(b.RewardQuantity(), 2) << "the first ability's: the modal one's level + 1";
    EXPECT_EQ(gain.GetRewardQuantity(), 3) << "level + base quantity";
    listened.Trigger(nullptr);
    EXPECT_EQ(Held("Wood"), 3) << "one unit at a time, level + base times";
    EXPECT_EQ(responses, 2);
    EXPECT_EQ(heard.count, 1);
    EXPECT_EQ(modalResponses, 2) << "the modal ability only runs its Response";
    EXPECT_EQ(Held("Gold"), 0);
    // The events are locals of this test while the listeners belong to the building's object and
    // outlive them, so the links are cut while both ends exist.
    listened.UnregisterListener(&gain);
    listened.UnregisterListener(&modal);
    performed.UnregisterListener(&heard);
}

}  // namespace
}  // namespace rh::testing_abilities
