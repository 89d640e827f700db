#pragma once

namespace rh {

class SceneObject;

/// Tells construction spending from storage spending in use events (abilities).
class BoxTypeChecker {
public:
    static bool IsConstructionBox(const SceneObject* obj);
    /// The object carries an inner box held by a construction box.
    static bool IsConstructionInnerBox(const SceneObject* obj);
};

}  // namespace rh
