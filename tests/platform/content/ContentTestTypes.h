/*
 * Provides components and assets whose fields and actions cover the forms that content files can
 * use, so loader tests need no game types. RegisterTestTypes makes them known under their JSON
 * names. At run time a Signalled asset calls the action lists of the enabled Listener components
 * that point at it, and a Counter records what actions do to it.
 */
#pragma once

// Small component and asset types that exercise every field codec and action form.

#include <map>
#include <string>
#include <vector>

#include "platform/assets/Asset.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/EngineTypes.h"
#include "platform/content/Template.h"
#include "platform/math/Color.h"
#include "platform/scene/ActionList.h"
#include "platform/scene/Component.h"

namespace rh::testing_content {

enum class Mood { Calm, Angry };

/// An event asset: listeners register while enabled; Raise calls them.
class Signalled : public Asset {
public:
    // Not owned: each entry points into an enabled Listener, which takes it out again in
    // OnDisable.
    std::vector<ActionList*> listeners;
    int Priority = 0;
    Signalled* Next = nullptr;
    void Raise() {
        // Iterates over a copy because an action may enable or disable a listener, and changing
        // the vector would break the loop. A listener added meanwhile waits for the next Raise.
        const auto snapshot = listeners;
        for (ActionList* l : snapshot) l->Invoke(nullptr);
    }
};

class Other : public Asset {};

class Counter : public Component {
public:
    int Count = 0;
    float Scale = 1.0f;
    double Precise = 0.0;
    bool Flag = false;
    std::string Label;
    Vec2 Size;
    Vec3 Offset;
    Color Tint;
    Mood mood = Mood::Calm;
    std::vector<int> Values;
    std::map<int, const Template*> Library;
    SceneObject* Target = nullptr;
    Counter* Peer = nullptr;
    std::vector<Counter*> Peers;
    ObjectRef Weak;
    Signalled* Event = nullptr;
    const Template* Spawn = nullptr;
    ActionList OnFired;

    // Set in Awake, so a test can tell whether references were filled in before Awake ran.
    bool peerKnownAtAwake = false;
    SceneObject* lastSender = nullptr;

    void Bump() { ++Count; }
    void Add(int n) { Count += n; }
    void Remember(SceneObject* sender) { lastSender = sender; }
    // Passes its own object as the sender, which Remember can then store.
    void Fire() { OnFired.Invoke(&Object()); }

protected:
    void Awake() override { peerKnownAtAwake = Peer != nullptr || Target != nullptr; }
};

/// Registers with its event while enabled and runs Response when it is raised.
class Listener : public Component {
public:
    Signalled* Event = nullptr;
    ActionList Response;

protected:
    void OnEnable() override {
        // Stores the address of Response, so Event must not change while enabled: OnDisable
        // removes the entry from whichever event is set by then.
        if (Event) Event->listeners.push_back(&Response);
    }
    void OnDisable() override {
        if (Event) std::erase(Event->listeners, &Response);
    }
};

// Call it once per registry, as registering a name or type a second time throws.
inline void RegisterTestTypes(ComponentRegistry& registry) {
    RegisterEngineTypes(registry);
    // A fault about an unknown name lists these names in this order, as "one of: Calm, Angry".
    registry.Enum<Mood>({{"Calm", Mood::Calm}, {"Angry", Mood::Angry}});
    registry.RegisterAsset<Signalled>("Signalled")
        .Field("Priority", &Signalled::Priority)
        .Field("Next", &Signalled::Next)
        .Action("Raise", &Signalled::Raise);
    registry.RegisterAsset<Other>("Other");
    // The field names are the JSON keys. peerKnownAtAwake and lastSender are left out, so content
    // cannot set them.
    registry.Register<Counter>("Counter")
        .Field("Count", &Counter::Count)
        .Field("Scale", &Counter::Scale)
        .Field("Precise", &Counter::Precise)
        .Field("Flag", &Counter::Flag)
        .Field("Label", &Counter::Label)
        .Field("Size", &Counter::Size)
        .Field("Offset", &Counter::Offset)
        .Field("Tint", &Counter::Tint)
        .Field("Mood", &Counter::mood)
        .Field("Values", &Counter::Values)
        .Field("Library", &Counter::Library)
        .Field("Target", &Counter::Target)
        .Field("Peer", &Counter::Peer)
        .Field("Peers", &Counter::Peers)
        .Field("Weak", &Counter::Weak)
        .Field("Event", &Counter::Event)
        .Field("Spawn", &Counter::Spawn)
        .Field("OnFired", &Counter::OnFired)
        .Action("Bump", &Counter::Bump)
        .Action("Add", &Counter::Add)
        .Action("Remember", &Counter::Remember)
        .Action("Fire", &Counter::Fire);
    registry.Register<Listener>("Listener").Field("Event", &Listener::Event).Field("Response", &Listener::Response);
}

}  // namespace rh::testing_content
