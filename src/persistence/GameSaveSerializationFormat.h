#pragma once

#include <cstdint>

namespace rh {

/// The encodings the game save could be written in. Only JSON is built: a configuration that
/// names another makes saving and loading fail with a clear log line instead of writing a
/// file nothing can read.
enum class GameSaveSerializationFormat : std::int32_t { Binary = 0, JSON = 1, Nodes = 2 };

}  // namespace rh
