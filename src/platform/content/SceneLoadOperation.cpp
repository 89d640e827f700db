/*
 * Loads a list of scenes one at a time under an inactive holder object and then releases them all
 * at once. Step creates the holder when there is none and advances next_, while Activate runs the
 * remaining steps, moves the roots out and destroys the emptied holder. The library and the engine
 * are kept as plain pointers, so both must outlive the operation.
 */
#include "platform/content/SceneLoadOperation.h"

#include "platform/content/TemplateLibrary.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneObject.h"

namespace rh {

SceneLoadOperation::SceneLoadOperation(const TemplateLibrary& templates, Engine& engine, std::vector<std::string> scenes)
    : templates_(&templates), engine_(&engine), scenes_(std::move(scenes)) {}

SceneLoadOperation::~SceneLoadOperation() {
    // A load given up before its activation takes its hidden objects with it.
    if (!activated_)
        if (SceneObject* holder = holder_.Get()) engine_->Destroy(*holder);
}

bool SceneLoadOperation::Step() {
    if (activated_ || IsBuilt()) return false;
    SceneObject* holder = holder_.Get();
    if (!holder) {
        holder = &engine_->CreateObject("(loading scenes)");
        holder->SetActive(false);
        holder_ = holder->Ref();
    }
    for (SceneObject* root : templates_->LoadScene(scenes_[next_], *engine_, &faults_, holder)) roots_.push_back(root);
    ++next_;
    return true;
}

float SceneLoadOperation::Progress() const {
    if (scenes_.empty() || IsBuilt()) return kBuiltProgress;
    // With four scenes and one built this gives 0.9 * 1 / 4 = 0.225.
    return kBuiltProgress * static_cast<float>(next_) / static_cast<float>(scenes_.size());
}

void SceneLoadOperation::Activate() {
    if (activated_) return;
    while (Step()) {
    }
    // Set before the roots move, so a hook woken by the move that calls Activate again returns at
    // once.
    activated_ = true;
    for (SceneObject* root : roots_) root->SetParent(nullptr);
    if (SceneObject* holder = holder_.Get()) engine_->Destroy(*holder);
}

}  // namespace rh
