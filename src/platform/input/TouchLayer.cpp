#include "platform/input/TouchLayer.h"

#include <algorithm>

#include "platform/scene/Engine.h"

namespace rh {

void TouchLayer::PressDown(std::int64_t id, Vec2 screen) { queue_.push_back({Raw::Kind::Down, id, screen}); }
void TouchLayer::PressMove(std::int64_t id, Vec2 screen) { queue_.push_back({Raw::Kind::Move, id, screen}); }
void TouchLayer::PressUp(std::int64_t id, Vec2 screen) { queue_.push_back({Raw::Kind::Up, id, screen}); }

void TouchLayer::ClearFingers() {
    ++clears_;
    fingers_.clear();
    fingerSerials_.clear();
    lifted_.clear();
}

Finger* TouchLayer::FindFinger(std::int64_t id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void TouchLayer::MoveFinger(Finger& finger, Vec2 screen) {
    finger.screenPosition = screen;
    if ((screen - finger.startScreenPosition).Length() > tapSlopPixels) finger.withinSlop = false;
}

void TouchLayer::Tick(Engine& engine) {
    const float dt = engine.GetTime().unscaledDeltaTime;
    for (Finger& f : fingers_) f.age += dt;

    // Presses fed by handlers during this frame's events wait for the next frame.
    std::vector<Raw> presses;
    presses.swap(queue_);
    std::vector<std::uint64_t> downs;
    for (const Raw& raw : presses) {
        Finger* finger = FindFinger(raw.id);
        switch (raw.kind) {
            case Raw::Kind::Down: {
                if (finger) {  // a repeated down from the front end: treat it as a move
                    MoveFinger(*finger, raw.screen);
                    break;
                }
                if (!multiTouchEnabled && !fingers_.empty()) break;  // ignored, and so are its moves
                Finger f;
                f.id = raw.id;
                f.screenPosition = raw.screen;
                f.startScreenPosition = raw.screen;
                f.startedOverGui = OverGui(raw.screen);
                f.isOverGui = f.startedOverGui;
                fingers_.push_back(f);
                fingerSerials_.push_back(++nextSerial_);
                downs.push_back(nextSerial_);
                break;
            }
            case Raw::Kind::Move:
                if (finger) MoveFinger(*finger, raw.screen);
                break;
            case Raw::Kind::Up: {
                if (!finger) break;  // unknown, ignored or cleared: nothing follows
                MoveFinger(*finger, raw.screen);
                const auto index = finger - fingers_.data();
                lifted_.push_back({*finger, fingerSerials_[static_cast<std::size_t>(index)]});
                fingers_.erase(fingers_.begin() + index);
                fingerSerials_.erase(fingerSerials_.begin() + index);
                break;
            }
        }
    }
    // The UI may have moved under a finger that did not.
    for (Finger& f : fingers_) f.isOverGui = OverGui(f.screenPosition);
    for (Lifted& l : lifted_) l.finger.isOverGui = OverGui(l.finger.screenPosition);

    // Handlers may clear the lists at any point: look every press up again before each event.
    // By press, not by finger id: the same id may be lifted and down again in one frame.
    auto lookUp = [this](std::uint64_t serial) -> const Finger* {
        for (std::size_t i = 0; i < fingers_.size(); ++i)
            if (fingerSerials_[i] == serial) return &fingers_[i];
        for (const Lifted& l : lifted_)
            if (l.serial == serial) return &l.finger;
        return nullptr;
    };
    for (std::uint64_t serial : downs) {
        if (const Finger* f = lookUp(serial)) {
            const Finger copy = *f;
            OnFingerDown.Emit(copy);
        }
    }
    std::vector<std::uint64_t> held(fingerSerials_);
    for (const Lifted& l : lifted_) held.push_back(l.serial);
    for (std::uint64_t serial : held) {
        if (const Finger* f = lookUp(serial)) {
            const Finger copy = *f;
            OnFingerSet.Emit(copy);
        }
    }
    while (!lifted_.empty()) {
        const Finger copy = lifted_.front().finger;
        lifted_.erase(lifted_.begin());
        const std::uint64_t clearsBefore = clears_;
        OnFingerUp.Emit(copy);
        // A handler of the up that clears the fingers (a popup closing) drops this tap too.
        if (copy.withinSlop && clears_ == clearsBefore) OnFingerTap.Emit(copy);
    }
}

}  // namespace rh
