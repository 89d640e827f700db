#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "dice/DiceType.h"
#include "platform/scene/ObjectRef.h"
#include "shell/ISelectableContent.h"

namespace rh {

class Component;
class Engine;
class Random;
class Template;

/// A die: a plain record whose only state is the face that is up. Saved by value in the game
/// save; lists that mix both kinds hold it through std::unique_ptr<Dice> and store each die
/// with its concrete type name (see game/GameRecordTypes).
///
/// The face's result, sprite and physical template come from its game's die configuration
/// (DiceResourceConfig, DiceWorkerConfig), which whoever makes or restores a die binds to it
/// (Bind); the record itself keeps only the face, which is all the game save stores.
class Dice : public ISelectableContent {
public:
    /// Faces per die.
    static constexpr std::int32_t D = 6;

    virtual ~Dice() = default;

    /// Index of the face that is up, 0 to D - 1; 0 for a new die.
    std::int32_t RolledFace = 0;

    /// A uniform face from the random generator (its game's).
    void Roll(Random& random);

    /// Takes the configuration of its kind from the engine's scene (none: results stay empty).
    virtual void Bind(Engine& engine) = 0;

    virtual DiceType GetDiceType() const = 0;
    /// Markup standing for the face's result in texts (an inline sprite tag, a number).
    virtual std::string GetResultTag() const = 0;
    /// Sprite name of the face that is up; empty when the configuration is missing.
    virtual std::string GetResultSprite() const = 0;
    /// Template of the physical die; nullptr when the configuration is missing.
    virtual const Template* GetDummyTemplate() const = 0;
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

    /// The bound configuration while its object lives, else nullptr.
    template <class Config> const Config* BoundConfig() const {
        return config_ && configRef_.Get() ? static_cast<const Config*>(config_) : nullptr;
    }
    void BindConfig(const Component* config);

private:
    const Component* config_ = nullptr;
    ObjectRef configRef_;
};

/// Binds every die of the list to the engine's configurations.
template <class List> void BindDice(Engine& engine, const List& dice) {
    for (const auto& d : dice)
        if (d) d->Bind(engine);
}

/// Dice are plain records owned by the gameplay controller for the whole game; every list
/// that hands them around (the empire's, the roller's, an ability's) shares the same records.
using DicePtr = std::shared_ptr<Dice>;

}  // namespace rh
