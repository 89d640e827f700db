#pragma once

#include <cstdint>
#include <memory>

#include "dice/DiceType.h"

namespace rh {

class Random;

/// A die: a plain record whose only state is the face that is up. Saved by value in the game
/// save; lists that mix both kinds hold it through std::unique_ptr<Dice> and store each die
/// with its concrete type name (see DiceRecordTypes).
///
/// The face's result, sprite and physical template come with the roller's configuration; this
/// record knows only what saving and rolling need.
class Dice {
public:
    /// Faces per die.
    static constexpr std::int32_t D = 6;

    virtual ~Dice() = default;

    /// Index of the face that is up, 0 to D - 1; 0 for a new die.
    std::int32_t RolledFace = 0;

    /// A uniform face from the engine's random generator (the current engine's).
    void Roll();
    void Roll(Random& random);

    virtual DiceType GetDiceType() const = 0;
    /// A copy of the same kind, for the lists that hand dice between owners by value.
    virtual std::unique_ptr<Dice> Clone() const = 0;

    template <class V>
    void Fields(V& v) {
        v("RolledFace", RolledFace);
    }

protected:
    Dice() = default;
    Dice(const Dice&) = default;
    Dice& operator=(const Dice&) = default;
};

}  // namespace rh
