#include "commands/CommandsManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "commands/RegisteredElement.h"
#include "platform/scene/Component.h"

namespace rh {

CommandsManager::~CommandsManager() { ElementsClear(); }

void CommandsManager::Add(std::int32_t id, RegisteredElement& element) {
    // An element moving from another entry (or registry) leaves it first: one entry each.
    if (element.registry_) element.registry_->Unregister(element);
    elements_[id] = &element;
    element.registry_ = this;
}

void CommandsManager::ElementsClear() {
    for (auto& [id, element] : elements_) element->registry_ = nullptr;
    elements_.clear();
}

std::int32_t CommandsManager::Register(RegisteredElement& element) {
    const std::int32_t id = GetHighestId() + 1;
    Add(id, element);
    return id;
}

std::int32_t CommandsManager::GetHighestId() const {
    // Negative ids (elements restored without one) never make the next id negative or reused.
    if (elements_.empty() || elements_.rbegin()->first < 0) return -1;
    return elements_.rbegin()->first;
}

void CommandsManager::Unregister(RegisteredElement& element) {
    auto found = elements_.find(element.ID());
    // Another element may hold the id (a duplicate renumbered on resume): keep that one.
    if (found == elements_.end() || found->second != &element) {
        found = std::find_if(elements_.begin(), elements_.end(),
                             [&element](const auto& entry) { return entry.second == &element; });
    }
    if (found == elements_.end()) return;
    elements_.erase(found);
    element.registry_ = nullptr;
}

RegisteredElement* CommandsManager::GetElement(std::int32_t elementId) const {
    auto found = elements_.find(elementId);
    // A destroyed element stays listed until the engine frees it (its destructor leaves the
    // registry); no command acts on it meanwhile.
    if (found == elements_.end() || found->second->IsRegistryGone()) return nullptr;
    return found->second;
}

void CommandsManager::SetEmpire(EmpireServices* empire) {
    empire_ = empire;
    if (empire_)
        for (auto& c : commands_) c->BindEmpire(*empire_);
}

void CommandsManager::Command(std::unique_ptr<rh::Command> command) {
    if (!command) return;
    if (empire_) command->BindEmpire(*empire_);
    commands_.push_back(std::move(command));
}

bool CommandsManager::Give(std::unique_ptr<rh::Command> command) {
    if (!command) return false;
    if (empire_) command->BindEmpire(*empire_);
    if (!command->Validate()) return false;
    rh::Command& pushed = *command;
    Command(std::move(command));
    pushed.Execute();
    return true;
}

std::unique_ptr<rh::Command> CommandsManager::CommandPopLast() {
    if (commands_.empty()) return nullptr;
    std::unique_ptr<rh::Command> last = std::move(commands_.back());
    commands_.pop_back();
    return last;
}

bool CommandsManager::UndoNewest() {
    std::unique_ptr<rh::Command> last = CommandPopLast();
    if (!last) return false;
    last->Undo();
    return true;
}

void CommandsManager::UsagePerTurnCountersReset() {
    for (auto& [id, element] : elements_) element->UsagePerTurnCounterReset();
}

void CommandsManager::Flush() {
    ElementsClear();
    commands_.clear();
}

CommandsManagerSaveData CommandsManager::GenerateSaveData() const {
    CommandsManagerSaveData data;
    data.Commands.reserve(commands_.size());
    for (const auto& c : commands_) data.Commands.push_back(c->Clone());
    return data;
}

void CommandsManager::Restore(const CommandsManagerSaveData& data) {
    Flush();
    for (const auto& c : data.Commands) {
        // A null entry (a "null" in the file) is no command at all.
        if (c) Command(c->Clone());
    }
}

void CommandsManager::RegisterConnections(SceneObject& root) { RegisterConnections(std::vector<SceneObject*>{&root}); }

void CommandsManager::RegisterConnections(const std::vector<SceneObject*>& roots) {
    for (SceneObject* root : roots)
        for (RegisteredElement* element : root->GetComponentsInChildren<RegisteredElement>(true))
            if (element->id_ < 0) element->id_ = Register(*element);
}

// Faulty saves on resume (a file edited by hand, a save from another build of the content, a
// sheet that changed shape). Nothing here crashes or stops the resume; each fault is logged:
// - An element without an id is reported ("Wrong ID! object: " and its name) and added under
//   its negative id, as a new game would never leave one.
// - Two elements with the same id: the first in hierarchy order keeps it (saved commands go
//   to it); each later one is reported and given a fresh id above every restored one, so it
//   stays usable and no restored id moves.
// - A saved command whose element id is not in the rebuilt registry, or names an element of
//   another kind than the command acts on, is reported and dropped from the stack. The rest
//   of the stack stays and can be undone: each command's snapshot is the whole treasury
//   before it, so undoing the commands around a dropped one still returns the treasury to
//   its state at the round start; only the dropped command's own element change (which has
//   no element to return to) is not taken back.
void CommandsManager::RestoreConnections(SceneObject& root) { RestoreConnections(std::vector<SceneObject*>{&root}); }

void CommandsManager::RestoreConnections(const std::vector<SceneObject*>& roots) {
    ElementsClear();
    std::vector<RegisteredElement*> found;
    for (SceneObject* root : roots)
        for (RegisteredElement* element : root->GetComponentsInChildren<RegisteredElement>(true)) found.push_back(element);
    std::vector<RegisteredElement*> duplicates;
    for (RegisteredElement* element : found) {
        const std::int32_t id = element->id_;
        if (id < 0) Log::Warning("Wrong ID! object: " + element->RegistryName());
        if (elements_.contains(id)) {
            duplicates.push_back(element);
            continue;
        }
        Add(id, *element);
    }
    for (RegisteredElement* element : duplicates) {
        const std::int32_t old = element->id_;
        element->id_ = Register(*element);
        Log::Warning("Duplicate ID " + std::to_string(old) + "! object: " + element->RegistryName() +
                     " now has ID " + std::to_string(element->id_));
    }
    std::erase_if(commands_, [this](const std::unique_ptr<rh::Command>& c) {
        if (c->FitsTarget(GetElement(c->elementId))) return false;
        Log::Warning("Command skipped on resume: element ID " + std::to_string(c->elementId) +
                     " is not on the sheet or is not what the command acts on");
        return true;
    });
}

}  // namespace rh
