#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "commands/RegisteredElement.h"
#include "platform/math/Vec3.h"
#include "platform/scene/Component.h"
#include "sheet/EmpireElementSaveData.h"

namespace rh {

class GameEvent;

/// Base of everything the player can use on the sheet (fields and their boxes, construction
/// and inner boxes, buildings and their boxes, building shapes, claimed tokens).
///
/// Commands name their target by registry id alone and are saved with the game, so the id an
/// element holds must be the same after a save and restore: it is saved with the element and
/// put back by Restore, and the registry is rebuilt from the restored ids.
///
/// Counters move only through commands and their undo (and the round start, which clears the
/// per-round one); no lower bound is applied, since a command only takes back what it gave.
class EmpireElement : public Component, public RegisteredElement {
public:
    /// Leaves the registry (RegisteredElement's destructor does it, so elements that never
    /// woke, which get no OnDestroy, leave too).
    ~EmpireElement() override = default;

    // --- set in the assets ---------------------------------------------------------------------
    /// Tutorial step ids during which the element may be used; empty: locked for the whole
    /// tutorial game.
    std::vector<int> TutorialUnlockedInSteps;
    GameEvent* OnUseEvent = nullptr;
    GameEvent* OnRevokeEvent = nullptr;

    using RegisteredElement::ID;
    bool IsUsed() const { return usageCounter_ > 0; }
    bool IsUsedInTurn() const { return usagePerTurnCounter_ > 0; }
    bool IsEgible() const { return isEgible_; }
    std::int32_t UsageCounter() const { return usageCounter_; }
    std::int32_t UsageInTurnCounter() const { return usagePerTurnCounter_; }
    std::int32_t TemplateId() const { return templateId_; }
    std::int32_t TemplateLibraryId() const { return templateLibraryId_; }

    /// Both counters up by one, then OnUseEvent (sender: this object).
    virtual void UsageIncrease();
    /// Both counters down by one, then OnRevokeEvent (sender: this object).
    virtual void UsageDecrease();
    /// Both counters to zero; no event.
    virtual void UsageReset();
    /// Runs once after the element was made from a set (ElementsMatrix::Populate).
    virtual void Setup() {}
    /// The local position (only when it is not the template's) and the five counted fields.
    virtual EmpireElementSaveData GenerateSaveData() const;
    /// The local position (the template's when the record leaves it out) and the five saved
    /// fields; eligibility waits for the next refresh.
    virtual void Restore(const EmpireElementSaveData& data);
    /// Writes position into data, or leaves it out when it is where the template put the
    /// element (a subclass that saves another place than the current one).
    void SavePosition(EmpireElementSaveData& data, Vec3 position) const;
    /// Recomputes the eligibility flag and the looks from the treasury, the modifiers, the
    /// tutorial step and the neighbouring elements.
    virtual void StatusRefresh() = 0;

    /// Takes an id from the active empire's registry unless the element already has one
    /// (0 or more). Without an active empire the element stays unregistered.
    void Register();
    /// Leaves the active empire's registry; the id becomes -1.
    void Unregister();
    void UsagePerTurnCounterReset() override { usagePerTurnCounter_ = 0; }
    bool IsRegistryGone() const override { return IsDestroyed(); }
    std::string RegistryName() const override;
    void TemplateInfoSet(std::int32_t templateId, std::int32_t templateLibraryId);

    /// The tutorial rule: with the tutorial game running, locked unless the current step is
    /// one of the unlocked steps; never locked outside the tutorial.
    static bool IsLockedInTutorial(bool tutorialEnabled, int currentStep, const std::vector<int>& unlockedSteps);

protected:
    /// A tap on the object's TouchFingerTap; the base does nothing, subclasses give commands.
    virtual void Tapped() {}
    /// Follows the object's TouchFingerTap while enabled. Subclasses that follow every tap on
    /// the board instead replace these two.
    void OnEnable() override;
    void OnDisable() override;
    /// Keeps the local position the template gives, which saves leave out.
    void OnBuilt() override;
    /// Through the gameplay controller's tutorial pass-through. Interim: the tutorial game
    /// does not exist yet and the pass-through never reports it running, so in practice
    /// nothing is ever locked until the tutorial work arrives.
    bool isLockedInTutorial() const;

    /// Set by StatusRefresh.
    bool isEgible_ = false;

private:
    std::int32_t templateId_ = 0;
    std::int32_t templateLibraryId_ = 0;
    std::int32_t usageCounter_ = 0;
    std::int32_t usagePerTurnCounter_ = 0;
    /// The local position as the copy was built (known only for elements copied from content).
    Vec3 builtPosition_{};
    bool builtPositionKnown_ = false;
    /// Listener id on the TouchFingerTap's OnTapped while enabled; 0 when not listening.
    int tapListener_ = 0;
};

}  // namespace rh
