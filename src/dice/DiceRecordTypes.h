#pragma once

namespace rh {

class RecordTypes;

/// Registers the die kinds that lists of std::unique_ptr<Dice> may hold, so that the game save
/// stores each die with its kind. Registering again is harmless.
void RegisterDiceRecordTypes(RecordTypes& types);

}  // namespace rh
