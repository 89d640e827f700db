#include "platform/scene/Component.h"

#include <algorithm>
#include <exception>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "platform/log/Log.h"
#include "platform/scene/Engine.h"

namespace rh {

Component::~Component() = default;

std::size_t detail::ComponentTypeSlot(const std::type_info& type) {
    // A type's identity, not game state: shared by every engine, guarded for every thread.
    static std::mutex mutex;
    static std::unordered_map<std::type_index, std::size_t> slots;
    std::lock_guard lock(mutex);
    // slots.size() is read before the insertion, so new classes get 0, 1, 2 and so on, while a
    // known class keeps its number.
    return slots.try_emplace(std::type_index(type), slots.size()).first->second;
}

std::size_t Component::FirstTypeSlot() const {
    // Only for a component not made through Create. Asked only of a component that is fully
    // built (a query from outside it), so typeid sees its concrete class.
    typeSlot_ = detail::ComponentTypeSlot(typeid(*this));
    return typeSlot_;
}

Engine& Component::GetEngine() const { return object_->GetEngine(); }
ServiceRegistry& Component::Services() const { return object_->GetEngine().Services(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // While the object is inactive only the flag changes and no callback runs.
    if (destroyed_ || !object_ || !object_->ActiveInHierarchy()) return;
    SetLive(enabled);
}

namespace {

bool RunGuarded(const char* what, const std::function<bool()>& body) {
    try {
        return body();
    } catch (const std::exception& e) {
        Log::Warning(std::string("Step failed in ") + what + ": " + e.what());
    } catch (...) {
        Log::Warning(std::string("Step failed in ") + what);
    }
    return true;  // a failed step is finished
}

}  // namespace

void Component::StartStep(Step step) {
    if (!live_ || !step.Valid()) return;
    steps_.push_back(std::make_unique<RunningStep>());
    RunningStep* entry = steps_.back().get();
    entry->step = std::move(step);
    entry->running = true;
    GetEngine().StepsChanged(*this);  // on the engine's list of steps while it is live
    ++stepsDepth_;
    const bool done = RunGuarded(object_->Name().c_str(), [&] {
        entry->step.Begin(GetEngine());
        return entry->step.Done();
    });
    --stepsDepth_;
    entry->running = false;
    if (done) entry->cancelled = true;
    if (stepsDepth_ == 0)
        std::erase_if(steps_, [](const auto& s) { return s->cancelled; });
    GetEngine().StepsChanged(*this);
}

void Component::StopAllSteps() {
    for (auto& s : steps_) s->cancelled = true;
    if (stepsDepth_ == 0) steps_.clear();
    if (object_) GetEngine().StepsChanged(*this);
}

std::size_t Component::RunningSteps() const {
    return static_cast<std::size_t>(
        std::count_if(steps_.begin(), steps_.end(), [](const auto& s) { return !s->cancelled; }));
}

void Component::AdvanceSteps() {
    ++stepsDepth_;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
        RunningStep* entry = steps_[i].get();
        if (entry->cancelled) continue;
        entry->running = true;
        const bool done = RunGuarded(object_->Name().c_str(), [&] { return entry->step.Advance(GetEngine()); });
        entry->running = false;
        if (done) entry->cancelled = true;
    }
    --stepsDepth_;
    if (stepsDepth_ == 0)
        std::erase_if(steps_, [](const auto& s) { return s->cancelled; });
    GetEngine().StepsChanged(*this);
}

}  // namespace rh
