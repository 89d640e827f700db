#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rh {

/// A saved game opened from the platform's cloud saves; a handle by name.
struct SavedGame {
    std::string name;
};

/// The platform's cloud saved games: named blobs of bytes that follow the player between
/// machines. Every operation returns at once; its answer comes later, on the main thread, as
/// a callback with either a result or an error text (never both). Conflicts between copies
/// are resolved inside the backend.
class SavedGames {
public:
    using OpenAnswer = std::function<void(std::optional<SavedGame> game, std::string error)>;
    using ReadAnswer = std::function<void(std::vector<std::uint8_t> bytes, std::string error)>;
    using WriteAnswer = std::function<void(std::string error)>;

    virtual ~SavedGames() = default;

    /// Whether the backend can be used at all (configured and started).
    virtual bool IsInitialized() const = 0;
    /// Opens (or creates, empty) the saved game of that name.
    virtual void Open(const std::string& name, OpenAnswer answer) = 0;
    /// The saved game's bytes; a saved game never written has none.
    virtual void Read(const SavedGame& game, ReadAnswer answer) = 0;
    /// Replaces the saved game's bytes.
    virtual void Write(const SavedGame& game, std::vector<std::uint8_t> bytes, WriteAnswer answer) = 0;
};

}  // namespace rh
