#include "platform/scene/Step.h"

#include "platform/scene/Engine.h"

#include <cassert>

namespace rh {

namespace {

/// The engine of the step suspending in h. Every step reaches a wait only after Begin (or
/// through an outer step that was begun), so the link is always set there.
const Engine& OwnerEngine(Step::Handle h) {
    const Engine* engine = h.promise().engine;
    assert(engine && "a step waits before it was begun by an engine");
    return *engine;
}

bool WaitIsOver(const StepWait& wait, const Engine& engine) {
    const Time& t = engine.GetTime();
    switch (wait.kind) {
        case StepWait::Kind::None: return true;
        case StepWait::Kind::NextFrame: return t.frameCount > wait.frame;
        case StepWait::Kind::ScaledSeconds: return t.time >= wait.wakeTime;
        case StepWait::Kind::UnscaledSeconds: return t.unscaledTime >= wait.wakeTime;
        case StepWait::Kind::Until: return !wait.predicate || wait.predicate();
    }
    return true;
}

}  // namespace

std::coroutine_handle<> Step::await_suspend(std::coroutine_handle<promise_type> outer) {
    auto& inner = handle_.promise();
    inner.engine = outer.promise().engine;
    inner.continuation = outer;
    outer_ = outer;
    outer.promise().child = &inner;
    // Not handle_.resume() here: an inner step that ends at once would resume the outer one
    // from its final suspend while this call is still running, and returning would resume it
    // a second time. Transferring control lets the final suspend be the only way back.
    return handle_;
}

void Step::await_resume() {
    // Called in the outer step once the inner one has finished.
    if (outer_) outer_.promise().child = nullptr;
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

void Step::Begin(const Engine& engine) {
    if (!handle_ || handle_.done()) return;
    handle_.promise().engine = &engine;
    handle_.resume();
    if (handle_.done() && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

bool Step::Advance(const Engine& engine) {
    if (!handle_ || handle_.done()) return true;
    // Find the innermost awaited step; that is the one suspended on a wait.
    promise_type* p = &handle_.promise();
    while (p->child) p = p->child;
    if (!WaitIsOver(p->wait, engine)) return false;
    p->wait = StepWait{};
    auto h = Handle::from_promise(*p);
    h.resume();
    // A finished inner step hands control to its outer one (final_suspend), which
    // clears its child link in await_resume and runs to its next suspension.
    if (handle_.done() && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    return handle_.done();
}

void NextFrame::await_suspend(Step::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = StepWait::Kind::NextFrame;
    w.frame = OwnerEngine(h).GetTime().frameCount;
}

void WaitSeconds::await_suspend(Step::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = StepWait::Kind::ScaledSeconds;
    w.wakeTime = OwnerEngine(h).GetTime().time + seconds;
}

void WaitSecondsRealtime::await_suspend(Step::Handle h) const noexcept {
    auto& w = h.promise().wait;
    w.kind = StepWait::Kind::UnscaledSeconds;
    w.wakeTime = OwnerEngine(h).GetTime().unscaledTime + seconds;
}

void WaitUntil::await_suspend(Step::Handle h) const {
    auto& w = h.promise().wait;
    w.kind = StepWait::Kind::Until;
    w.predicate = predicate;
}

}  // namespace rh
