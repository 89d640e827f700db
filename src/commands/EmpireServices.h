#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "commands/GamePlayModifiersSaveData.h"
#include "treasury/PeonAction.h"

namespace rh {

class BridgeController;
class BuildingController;
class ConstructionsController;
class Command;
class Component;
class ConstructionBox;
class DiceResource;
class DiceWorker;
class EmpireController;
class EmpireElement;
class FieldController;
class Engine;
class GamePlayMofifiersController;
class Resource;
struct ResourceContainer;
class SceneObject;
class Template;
class TreasuryController;
class VillageTheme;

/// What a rule reaches of its game's running empire: the element registry and the command
/// stack, the treasury, the round's dice and token allowances, the construction sheet. One per
/// game, provided in its engine's services by the gameplay flow; a component finds it with
/// EmpireOf(*this), a command through the stack that runs it (Command::Empire()).
///
/// The base itself is the answer when no game runs (no empire yet, a bare scene): no id (-1),
/// nothing found, every test false, gains and commands dropped. It holds no state.
class EmpireServices {
public:
    virtual ~EmpireServices() = default;

    /// The running empire, or nullptr.
    virtual EmpireController* Active() const { return nullptr; }
    /// The running empire's treasury and play modifiers, or nullptr.
    virtual TreasuryController* Treasury() const { return nullptr; }
    virtual GamePlayMofifiersController* Modifiers() const { return nullptr; }
    /// The play modifiers' record, for a command's snapshot (nothing without a game), and its
    /// restore (the treasury turns the saved names back into resources).
    virtual std::optional<GamePlayModifiersSaveData> ModifiersSnapshot() const { return std::nullopt; }
    virtual void ModifiersRestore(const GamePlayModifiersSaveData&) {}

    virtual std::int32_t ElementRegister(EmpireElement& element);
    virtual void ElementUnregister(EmpireElement& element);
    virtual EmpireElement* ElementGet(std::int32_t elementId) const;
    /// Validates, pushes and executes the command, then saves the game; a command that fails
    /// its validation is dropped without a message, a stack entry or a save.
    virtual void CommandGive(std::unique_ptr<Command> command);
    /// Undoes the newest command of the round and saves; nothing on an empty stack.
    virtual void CommandUndo();
    /// False without an empire and in the tutorial game, whatever the stack holds.
    virtual bool IsUndoPossible() const { return false; }

    // The treasury's operations on the running empire; nothing (false, nullptr) without one.
    void ResourceGain(const ResourceContainer& container, bool isSound) const;
    void ResourceSink(const ResourceContainer& container, DiscountType discountType, bool triggerSpentEvent) const;
    bool ResourceTest(const ResourceContainer& container, DiscountType discountType, bool isJokerAllowed) const;
    bool ResourcesTest(const std::vector<ResourceContainer>& containers, DiscountType discountType,
                       bool isJokerAllowed) const;
    const Resource* ResourceFind(std::string_view name) const;
    void PeonsGain(std::int32_t peons, bool isSound, PeonAction limitedToAction) const;
    void PeonsSink(std::int32_t peons, PeonAction limitedToAction) const;
    bool PeonsTest(std::int32_t peons, PeonAction limitedToAction) const;
    void VPGain(std::int32_t vp, bool isSound) const;

    /// The running empire's dice lists themselves (abilities take dice out before a re-roll);
    /// nullptr without an empire.
    virtual std::vector<std::shared_ptr<DiceResource>>* GetDiceResource() const { return nullptr; }
    virtual std::vector<std::shared_ptr<DiceWorker>>* GetDiceWorker() const { return nullptr; }
    virtual void TokensToSelectNumberIncrease(std::int32_t) {}
    virtual void SetRandomizeTokensAllowed(bool) {}
    /// The favor tokens laid on the table each round and the number to choose before any
    /// ability adds some; 0 without a game.
    virtual std::int32_t TokensOnTableNumber() const { return 0; }
    virtual std::int32_t TokensToSelectDefaultNumber() const { return 0; }
    /// Saves the running game now (a choice made outside a command); nothing without one.
    virtual void GameSave() {}
    /// An empire exists, one of its claimed tokens is neither used nor auto-use, and the
    /// tutorial allows tokens.
    virtual bool IsTokenInteractable() const { return false; }
    /// The HUD's token button: the claimed tokens neither auto-use nor used; with more than
    /// one the chooser (TokensSelectingTooltip), with one its popup, with none nothing.
    virtual void TokenPopupShow() {}
    /// An empire exists and it is not in its outro.
    virtual bool IsTurnEndActive() const { return false; }
    /// The running empire is in its expanding stage, where the sheet takes the player's taps.
    virtual bool IsInteractable() const { return false; }
    /// The running empire's current stage has finished (its transition is pending).
    virtual bool StageIsDone() const { return false; }

    /// The village's needs of its empire: the template each building copies for its popup, the
    /// village set's theme, and the empire's object (where a popup stays when no popups layer
    /// exists); nullptr without an empire.
    virtual const Template* BuildingPopupTemplate() const { return nullptr; }
    virtual const VillageTheme* Theme() const { return nullptr; }
    virtual SceneObject* EmpireObject() const { return nullptr; }

    /// The construction sheet's bridge with that id; nullptr without a sheet or such a bridge.
    virtual BridgeController* GetBridge(std::int32_t) const { return nullptr; }
    virtual bool IsAnyConstructionBoxEnlarged() const { return false; }
    virtual void ReduceAnyEnlargedConstructionBox() {}
    /// The imperial construction boxes in sheet order; empty without a sheet.
    virtual std::vector<ConstructionBox*> ImperialConstructionBoxes() const { return {}; }
    virtual bool ConstructionRowCompletionTest(std::int32_t) const { return false; }
    virtual bool BridgesCompletionTest() const { return false; }

    /// What the rewards on sheet progress and at the game's end count: the fields in sheet
    /// order, the village's buildings in index order (both empty without a game), and the
    /// seconds added to the running round's outro (nothing without a game).
    virtual std::vector<FieldController*> Fields() const { return {}; }
    virtual std::vector<BuildingController*> Buildings() const { return {}; }
    virtual void RoundOutroDelayIncrease(float) {}

    /// The answer when no game runs.
    static EmpireServices& None();
};

/// The empire services of the component's own game (its engine's), or the answer of no game.
EmpireServices& EmpireOf(const Component& from);
EmpireServices& EmpireOf(Engine& engine);

}  // namespace rh
