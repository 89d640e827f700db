#pragma once

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/DiceWorld.h"
#include "platform/scene/Component.h"

namespace rh {

class DiceAppearance;
class DiceWorld;
class DieView;

/// The physical die of a dummy template: a die body of the engine's DiceWorld (`RB`) tied to
/// this scene object. The body is made when the component awakes and removed when it is
/// destroyed; each frame the object takes the body's pose, and the object's DieView (added if
/// the template has none) tells the front end which body to draw with which face sprites.
///
/// Without a DicePhysicsSystem in the engine there is no body: the die reads as face 5 up,
/// never moves and counts as asleep (a warning is logged once per die).
class DiceDummy : public Component {
public:
    /// Face sprites for drawing; content sets it on each dummy template.
    const DiceAppearance* Appearance = nullptr;

    /// The body in the DiceWorld; 0 when there is none.
    DieId RB = 0;

    /// The body is at rest (asleep in the simulation).
    bool IsSleeping() const;
    /// The face closest to pointing up, 0 to 5.
    int GetFaceUP() const;
    /// Turns the die, where it lies, so that rolledFace is up: GetFaceUP() then reads it back,
    /// which is what makes a saved or drawn face come back as itself. A value outside 0..5
    /// acts as face 0.
    void SetFaceUp(int rolledFace);
    /// Puts the die's centre at position (world, table units), still and asleep, resting on the
    /// face now up.
    void MoveTo(Vec3 position);
    /// Launches the die as the throw says.
    void Throw(const DieThrow& t);

    /// The face handed to DiceWorld::LayOut for a face asked of SetFaceUp.
    static int LayOutFaceFor(int rolledFace);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    DiceWorld* World() const;
    /// The object takes the body's pose; world is World(), asked once by the caller.
    void CopyPose(const DiceWorld& world);
};

}  // namespace rh
