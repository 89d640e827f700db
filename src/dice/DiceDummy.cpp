/*
 * Ties a scene object to one die body: Awake creates the body, the frame update and each moving
 * call copy its pose onto the object, and OnDestroy removes it. After creation the body is reached
 * through World(), which gives nullptr when there is no live body, so moves then do nothing and
 * readings fall back to fixed values.
 */
#include "dice/DiceDummy.h"

#include "dice/DiceAppearance.h"
#include "platform/log/Log.h"
#include "platform/physics/DicePhysicsSystem.h"
#include "platform/physics/DieFaces.h"
#include "platform/render/DieView.h"
#include "platform/scene/Engine.h"

namespace rh {

int DiceDummy::LayOutFaceFor(int rolledFace) {
    // DiceWorld::LayOut rests the asked face up, so the face written is the face read back.
    return rolledFace >= 0 && rolledFace < DieFaces::kCount ? rolledFace : 0;
}

// The handle is checked on each call, since a non-zero RB alone doesn't prove that the simulation
// still holds the body.
DiceWorld* DiceDummy::World() const {
    auto* physics = GetEngine().GetSystem<DicePhysicsSystem>();
    if (!physics || RB == 0 || !physics->World().Contains(RB)) return nullptr;
    return &physics->World();
}

void DiceDummy::Awake() {
    auto* physics = GetEngine().GetSystem<DicePhysicsSystem>();
    if (!physics) {
        Log::Warning("DiceDummy '" + Object().Name() + "': the engine has no dice physics; the die stays still");
    } else {
        RB = physics->World().AddDie();
    }
    DieView* view = GetComponent<DieView>();
    if (!view) view = &Object().AddComponent<DieView>();
    view->die = RB;
    if (Appearance)
        for (int f = 0; f < DieFaces::kCount; ++f) view->faces[static_cast<std::size_t>(f)] = Appearance->FaceSprite(f);
    if (DiceWorld* world = World()) CopyPose(*world);
}

void DiceDummy::Update() {
    if (DiceWorld* world = World()) CopyPose(*world);
}

void DiceDummy::OnDestroy() {
    if (DiceWorld* world = World()) world->RemoveDie(RB);
    RB = 0;
}

void DiceDummy::CopyPose(const DiceWorld& world) {
    const DiceWorld::Pose pose = world.GetPose(RB);
    Object().SetWorldPosition(pose.position);
    const SceneObject* parent = Object().Parent();
    // The pose is in world space but localRotation is relative to the parent, so the parent's turn
    // is undone first: a body at 90 degrees under a parent at 90 degrees about the same axis gets
    // no local rotation.
    Object().localRotation = parent ? parent->WorldRotation().Conjugate() * pose.rotation : pose.rotation;
}

bool DiceDummy::IsSleeping() const {
    const DiceWorld* world = World();
    // A missing body counts as asleep, so a roller waiting for its dice to rest isn't held up.
    return !world || world->IsSleeping(RB);
}

int DiceDummy::GetFaceUP() const {
    const DiceWorld* world = World();
    return world ? world->FaceUp(RB) : 5;
}

void DiceDummy::SetFaceUp(int rolledFace) {
    DiceWorld* world = World();
    if (!world) return;
    world->LayOut(RB, LayOutFaceFor(rolledFace), world->GetPose(RB).position);
    CopyPose(*world);
}

void DiceDummy::MoveTo(Vec3 position) {
    DiceWorld* world = World();
    if (!world) return;
    // LayOut with the face now up keeps the die's look while it moves it.
    world->LayOut(RB, world->FaceUp(RB), position);
    CopyPose(*world);
}

void DiceDummy::Throw(const DieThrow& t) {
    DiceWorld* world = World();
    if (!world) return;
    world->Throw(RB, t);
    CopyPose(*world);
}

}  // namespace rh
