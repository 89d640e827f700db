#include "platform/tween/TweenRunner.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/VolumeTarget.h"
#include "platform/ui/Graphic.h"

namespace rh {

// Held through unique_ptr, so an entry keeps its address when the list grows during a callback.
struct TweenRunner::Entry {
    TweenId id = kNoTween;
    Tween tween;
    double startClock = 0.0;  // seconds on the tween's clock when Start() was called
    bool started = false;     // the delay has passed and onStart ran
    bool done = false;        // completed or killed; freed at the end of a pass
    bool hasOwner = false;
    bool hasTarget = false;
};

namespace {

// Returning `to` itself avoids rounding: in float, going from 1e8 to 1, the difference rounds to
// -1e8 and the sum would end at 0 instead of 1.
Vec3 LerpExact(Vec3 from, Vec3 to, float t) { return t == 1.0f ? to : from + (to - from) * t; }
Color LerpExact(const Color& from, const Color& to, float t) {
    return t == 1.0f ? to : Color::Lerp(from, to, t);
}

// Whether `component`, remembered by address, is still a live component of its object.
// Compares addresses without dereferencing, so a component freed meanwhile is detected safely.
bool StillAttached(const ObjectRef& object, const Component* component) {
    SceneObject* o = object.Get();
    if (!o) return false;
    for (const auto& c : o->Components())
        if (c.get() == component) return !c->IsDestroyed();
    return false;
}

}  // namespace

TweenRunner::TweenRunner(Engine& engine) : engine_(engine) {}

TweenRunner* TweenRunner::Of(Engine& engine) {
    ServiceRegistry& services = engine.Services();
    if (TweenRunner* known = services.Find<TweenRunner>()) return known;
    // Nothing is kept while the engine has none: one may be added later.
    TweenRunner* found = engine.GetSystem<TweenRunner>();
    if (found) services.Provide<TweenRunner>(found);
    return found;
}
TweenRunner::~TweenRunner() = default;

double TweenRunner::Now(bool unscaled) const {
    const Time& t = engine_.GetTime();
    return unscaled ? t.unscaledTime : t.time;
}

bool TweenRunner::Alive(const Entry& e) {
    // Expired() is Get() == nullptr without taking and dropping a reference (asked of every
    // running tween on every pass).
    if (e.hasOwner && e.tween.owner.Expired()) return false;
    if (e.hasTarget && e.tween.target.Expired()) return false;
    if (e.tween.targetAlive && !e.tween.targetAlive()) return false;
    return true;
}

TweenRunner::Entry* TweenRunner::FindRunning(TweenId id) const {
    for (const auto& e : entries_)
        if (e->id == id) return e->done ? nullptr : e.get();
    return nullptr;
}

TweenId TweenRunner::Start(Tween tween) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    if (!(tween.delay > 0.0f)) tween.delay = 0.0f;
    if (!(tween.duration > 0.0f)) tween.duration = 0.0f;
    // These lines read from tween, so they must come before it is moved into the entry.
    e->hasOwner = tween.owner.IsSet();
    e->hasTarget = tween.target.IsSet();
    e->startClock = Now(tween.unscaled);
    e->tween = std::move(tween);
    const TweenId id = e->id;
    entries_.push_back(std::move(e));
    return id;
}

void TweenRunner::Tick(Engine&) {
    // Only the tweens present now: those a callback starts wait for the next pass.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& e = *entries_[i];
        if (e.done) continue;
        if (!Alive(e)) {
            e.done = true;
            continue;
        }
        // Started at 10 with delay 0.5 and duration 1, a pass at 10.75 gives elapsed 0.25 and
        // progress 0.25. While the delay runs the value is negative and the tween waits.
        const double elapsed = Now(e.tween.unscaled) - e.startClock - e.tween.delay;
        if (elapsed < 0.0) continue;
        if (!e.started) {
            // Set before onStart, so that a completing Kill made inside that callback does not
            // call onStart again.
            e.started = true;
            if (e.tween.onStart) e.tween.onStart();
            if (e.done) continue;  // the callback killed it
        }
        // A zero duration goes straight to 1 without a division by zero.
        const float progress =
            e.tween.duration > 0.0f ? static_cast<float>(std::min(1.0, elapsed / e.tween.duration)) : 1.0f;
        if (e.tween.onUpdate) e.tween.onUpdate(Evaluate(e.tween.ease, progress));
        // onUpdate may have killed the tween, and a completing Kill has then already called
        // onComplete.
        if (e.done) continue;
        if (progress >= 1.0f) {
            e.done = true;
            if (e.tween.onComplete) e.tween.onComplete();
        }
    }
    std::erase_if(entries_, [](const auto& p) { return p->done; });
}

bool TweenRunner::Kill(TweenId id, bool complete) {
    Entry* e = FindRunning(id);
    if (!e) return false;
    // Marked before the callbacks run, so a nested Kill of the same id returns false instead of
    // recursing. A tween whose owner or target is gone still counts as killed, but its callbacks
    // are skipped.
    e->done = true;
    if (!complete || !Alive(*e)) return true;
    // Copies: a callback may start tweens, which may move the entry list.
    Tween t = e->tween;
    const bool started = e->started;
    // Needed even if the delay has not passed: the helpers read their start value here, and MoveBy
    // also works out its end point.
    if (!started && t.onStart) t.onStart();
    if (t.onUpdate) t.onUpdate(1.0f);
    if (t.onComplete) t.onComplete();
    return true;
}

std::size_t TweenRunner::KillOwner(const SceneObject& owner, bool complete) {
    // Ids are gathered first because callbacks run by Kill may grow entries_, which would
    // invalidate the loop's iterators. If one of them kills another tween on the list, Kill
    // returns false for that one and it is not counted twice.
    std::vector<TweenId> ids;
    for (const auto& e : entries_)
        if (!e->done && (e->tween.owner.Get() == &owner || e->tween.target.Get() == &owner))
            ids.push_back(e->id);
    std::size_t killed = 0;
    for (TweenId id : ids)
        if (Kill(id, complete)) ++killed;
    return killed;
}

bool TweenRunner::IsRunning(TweenId id) const { return FindRunning(id) != nullptr; }

std::size_t TweenRunner::RunningCount() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const auto& e) { return !e->done; }));
}

namespace {

Tween FromOptions(float duration, TweenOptions&& o) {
    Tween t;
    t.delay = o.delay;
    t.duration = duration;
    t.ease = o.ease;
    t.unscaled = o.unscaled;
    t.owner = std::move(o.owner);
    t.onComplete = std::move(o.onComplete);
    return t;
}

}  // namespace

// The typed helpers keep their start values and the written object in one block (Tween::state)
// and give the callbacks only a pointer to it: a capture of one or two pointers is stored inside
// the std::function, so a tween costs one allocation for its state instead of one per callback.

TweenId TweenRunner::ColorTo(Graphic& graphic, Color to, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = graphic.Object().Ref();
    struct State {
        Graphic* graphic;
        // The graphic as a component, compared by address only: it may be freed before the tween.
        const Component* component;
        ObjectRef object;
        Color from, to;
    };
    auto state = std::make_shared<State>(State{&graphic, &graphic, t.target, graphic.GetColor(), to});
    State* s = state.get();
    t.state = std::move(state);
    t.targetAlive = [s] { return StillAttached(s->object, s->component); };
    t.onStart = [s] { s->from = s->graphic->GetColor(); };
    t.onUpdate = [s](float p) { s->graphic->SetColor(LerpExact(s->from, s->to, p)); };
    return Start(std::move(t));
}

namespace {

/// From and to of a vector tween on one scene object.
struct VecPath {
    SceneObject* object;
    Vec3 from, to;
};

VecPath* NewPath(Tween& t, SceneObject& object, Vec3 to) {
    auto state = std::make_shared<VecPath>(VecPath{&object, Vec3{}, to});
    VecPath* s = state.get();
    t.state = std::move(state);
    return s;
}

}  // namespace

TweenId TweenRunner::MoveTo(SceneObject& object, Vec3 worldTo, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = object.Ref();
    VecPath* s = NewPath(t, object, worldTo);
    t.onStart = [s] { s->from = s->object->WorldPosition(); };
    t.onUpdate = [s](float p) { s->object->SetWorldPosition(LerpExact(s->from, s->to, p)); };
    return Start(std::move(t));
}

TweenId TweenRunner::LocalMoveTo(SceneObject& object, Vec3 localTo, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = object.Ref();
    VecPath* s = NewPath(t, object, localTo);
    t.onStart = [s] { s->from = s->object->localPosition; };
    t.onUpdate = [s](float p) { s->object->localPosition = LerpExact(s->from, s->to, p); };
    return Start(std::move(t));
}

TweenId TweenRunner::MoveBy(SceneObject& object, Vec3 worldDelta, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = object.Ref();
    // `to` holds the delta until the start, then the end position.
    VecPath* s = NewPath(t, object, worldDelta);
    t.onStart = [s] {
        s->from = s->object->WorldPosition();
        s->to = s->from + s->to;
    };
    t.onUpdate = [s](float p) { s->object->SetWorldPosition(LerpExact(s->from, s->to, p)); };
    return Start(std::move(t));
}

TweenId TweenRunner::ScaleTo(SceneObject& object, Vec3 localTo, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = object.Ref();
    VecPath* s = NewPath(t, object, localTo);
    t.onStart = [s] { s->from = s->object->localScale; };
    t.onUpdate = [s](float p) { s->object->localScale = LerpExact(s->from, s->to, p); };
    return Start(std::move(t));
}

TweenId TweenRunner::PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato,
                                float elasticity, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    t.target = object.Ref();
    struct State {
        SceneObject* object;
        Vec3 start, punch;
        float oscillations, back;
    };
    const float oscillations = static_cast<float>(std::max(1, vibrato));
    const float back = std::isfinite(elasticity) ? std::clamp(elasticity, 0.0f, 1.0f) : 1.0f;
    auto state = std::make_shared<State>(State{&object, Vec3{}, punch, oscillations, back});
    State* s = state.get();
    t.state = std::move(state);
    t.onStart = [s] { s->start = s->object->localScale; };
    t.onUpdate = [s](float p) {
        if (p == 1.0f) {
            s->object->localScale = s->start;
            return;
        }
        float wave = std::sin(2.0f * std::numbers::pi_v<float> * s->oscillations * p);
        if (wave < 0.0f) wave *= s->back;
        s->object->localScale = s->start + s->punch * (wave * (1.0f - p));
    };
    return Start(std::move(t));
}

TweenId TweenRunner::VolumeTo(VolumeTarget& target, float to, float duration, TweenOptions options) {
    Tween t = FromOptions(duration, std::move(options));
    struct State {
        VolumeTarget* target;
        float from, to;
    };
    auto state = std::make_shared<State>(State{&target, 0.0f, to});
    State* s = state.get();
    t.state = std::move(state);
    t.onStart = [s] { s->from = s->target->Volume(); };
    t.onUpdate = [s](float p) { s->target->SetVolume(p == 1.0f ? s->to : s->from + (s->to - s->from) * p); };
    return Start(std::move(t));
}

}  // namespace rh
