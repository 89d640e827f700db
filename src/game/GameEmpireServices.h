/*
 * Adapts one gameplay controller to the EmpireServices interface, so code that knows only that
 * interface can reach a game's treasury, dice, tokens, constructions and undo. The data member is
 * just a pointer back to the controller, which holds the game's state. GamePlayController provides
 * its instance to the engine's services in Awake and withdraws it in OnDestroy, so it can be
 * looked up between those two calls.
 */
#pragma once

#include "commands/EmpireServices.h"

namespace rh {

class GamePlayController;

/// The empire services of one game: each operation acts on the gameplay controller's running
/// empire, and answers as no game does while none runs. Owned by the gameplay controller, which
/// provides it in its engine's services.
class GameEmpireServices final : public EmpireServices {
public:
    // Keeps the address of the controller, so the controller must outlive this object.
    explicit GameEmpireServices(GamePlayController& game) : game_(&game) {}

    EmpireController* Active() const override;
    TreasuryController* Treasury() const override;
    GamePlayMofifiersController* Modifiers() const override;
    // The optional lets a caller tell "no snapshot" from a snapshot that holds no modifiers.
    std::optional<GamePlayModifiersSaveData> ModifiersSnapshot() const override;
    void ModifiersRestore(const GamePlayModifiersSaveData& data) override;

    std::int32_t ElementRegister(EmpireElement& element) override;
    void ElementUnregister(EmpireElement& element) override;
    EmpireElement* ElementGet(std::int32_t elementId) const override;
    // Takes ownership: the caller moves its command in and must not use its own pointer
    // afterwards.
    void CommandGive(std::unique_ptr<Command> command) override;
    void CommandUndo() override;
    bool IsUndoPossible() const override;

    // Returned by pointer, so a caller must not delete the list; the dice in it are shared and can
    // outlive it.
    std::vector<std::shared_ptr<DiceResource>>* GetDiceResource() const override;
    std::vector<std::shared_ptr<DiceWorker>>* GetDiceWorker() const override;
    void TokensToSelectNumberIncrease(std::int32_t n) override;
    void SetRandomizeTokensAllowed(bool allowed) override;
    std::int32_t TokensOnTableNumber() const override;
    std::int32_t TokensToSelectDefaultNumber() const override;
    void GameSave() override;
    bool IsTokenInteractable() const override;
    void TokenPopupShow() override;
    bool IsTurnEndActive() const override;
    bool IsInteractable() const override;
    bool StageIsDone() const override;

    const Template* BuildingPopupTemplate() const override;
    const VillageTheme* Theme() const override;
    SceneObject* EmpireObject() const override;

    BridgeController* GetBridge(std::int32_t bridgeId) const override;
    bool IsAnyConstructionBoxEnlarged() const override;
    void ReduceAnyEnlargedConstructionBox() override;
    std::vector<ConstructionBox*> ImperialConstructionBoxes() const override;
    bool ConstructionRowCompletionTest(std::int32_t row) const override;
    bool BridgesCompletionTest() const override;
    std::vector<FieldController*> Fields() const override;
    std::vector<BuildingController*> Buildings() const override;
    void RoundOutroDelayIncrease(float seconds) override;

private:
    ConstructionsController* Constructions() const;

    // Not owned. The constructor takes a reference, so this starts out non-null.
    GamePlayController* game_;
};

}  // namespace rh
