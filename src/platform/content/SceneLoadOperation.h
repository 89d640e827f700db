#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/assets/ContentFault.h"
#include "platform/scene/ObjectRef.h"

namespace rh {

class Engine;
class SceneObject;
class TemplateLibrary;

/// Builds scenes into an engine a scene per Step, as a loading screen wants: the objects are
/// built under a hidden holder, so none of them awakes, runs or is seen before Activate moves
/// them all out as roots of the engine (in scene order, keeping their names).
///
/// Progress() reads like a streamed load: it rises from 0 to 0.9 while scenes are built and
/// stays at 0.9 once they all are; the last tenth is the activation. A scene that does not
/// exist is a fault and counts as built.
class SceneLoadOperation {
public:
    SceneLoadOperation(const TemplateLibrary& templates, Engine& engine, std::vector<std::string> scenes);
    ~SceneLoadOperation();
    SceneLoadOperation(const SceneLoadOperation&) = delete;
    SceneLoadOperation& operator=(const SceneLoadOperation&) = delete;

    /// The progress at which every scene is built.
    static constexpr float kBuiltProgress = 0.9f;

    /// Builds the next scene; false when there was none left.
    bool Step();
    /// Every scene built (Activate may follow).
    bool IsBuilt() const { return next_ >= scenes_.size(); }
    float Progress() const;
    /// Moves the built objects out as roots of the engine (they awake and are enabled there)
    /// and drops the holder. Once; builds what is left first.
    void Activate();
    bool IsActivated() const { return activated_; }

    const ContentFaults& Faults() const { return faults_; }
    /// The roots built so far (or activated), in scene order.
    const std::vector<SceneObject*>& Roots() const { return roots_; }

private:
    const TemplateLibrary* templates_;
    Engine* engine_;
    std::vector<std::string> scenes_;
    std::size_t next_ = 0;
    ObjectRef holder_;
    std::vector<SceneObject*> roots_;
    ContentFaults faults_;
    bool activated_ = false;
};

}  // namespace rh
