/*
 * Gives the trading contents one test for being usable, one way to draw a counter and one way to
 * hand over a command and close.
 */
#include "abilities/TradingContentHelpers.h"

#include <string>

#include "abilities/AbilityActLog.h"
#include "abilities/BuildingContent.h"
#include "abilities/ContentHelpers.h"
#include "commands/Command.h"
#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "shell/PopupsManager.h"
#include "village/BuildingController.h"

namespace rh::trading_contents {

// The null test comes first because the later conditions dereference the building.
bool IsWorking(const BuildingContent& content) {
    const BuildingController* building = content.Building();
    return building && content_helpers::IsGameRunning(*building) && building->IsWorking() && !building->IsUsedInTurn();
}

// At quantity 1 decrease is disabled, at 2 it is enabled, so the buttons cannot take the counter
// below 1.
void CounterShow(Label* text, Button* increase, Button* decrease, std::int32_t quantity, bool canIncrease) {
    if (text) {
        text->Object().SetActive(true);
        text->SetText(std::to_string(quantity));
    }
    if (increase) increase->Object().SetActive(true);
    if (decrease) decrease->Object().SetActive(true);
    content_helpers::SetInteractable(decrease, quantity > 1);
    content_helpers::SetInteractable(increase, canIncrease);
}

void GiveAndClose(BuildingContent& content, const char* contentTypeName, std::unique_ptr<Command> command) {
    EmpireServices& empire = EmpireOf(content);
    // Tested against this game first: the act is counted only for a command the stack takes.
    command->BindEmpire(empire);
    // Kept in a variable because the command is moved away next; an invalid command is dropped
    // with its pointer.
    const bool valid = command->Validate();
    if (valid) {
        empire.CommandGive(std::move(command));
        AbilityActLog::Of(content.GetEngine()).Acted(contentTypeName);
    }
    // Closes the popup in both cases, so a refused command does not leave it open.
    if (PopupsManager* popups = PopupsManager::Instance(content.GetEngine())) popups->CloseTopMostPopup(false);
}

}  // namespace rh::trading_contents
