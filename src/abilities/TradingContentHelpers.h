#pragma once

#include <cstdint>
#include <memory>

namespace rh {

class Button;
class Command;
class Label;
class BuildingContent;

/// What the trading contents share.
namespace trading_contents {

/// A game is running, the building works and is not used in this round.
bool IsWorking(const BuildingContent& content);
/// The counter's text and its two buttons: decrease above 1, increase while allowed.
void CounterShow(Label* text, Button* increase, Button* decrease, std::int32_t quantity, bool canIncrease);
/// Gives the command through the game's empire, counts the content's act when the command
/// went onto the stack, and closes the popup (a popup of type Cancel closes without force).
void GiveAndClose(BuildingContent& content, const char* contentTypeName, std::unique_ptr<Command> command);

}  // namespace trading_contents

}  // namespace rh
