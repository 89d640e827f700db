#pragma once

namespace rh {

class RecordTypes;

/// The ability save records, each under the building ability record base.
void RegisterAbilityRecordTypes(RecordTypes& types);

}  // namespace rh
