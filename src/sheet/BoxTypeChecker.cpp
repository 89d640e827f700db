/*
 * Answers both questions by component lookup; a null object, or one without the component asked
 * for, gives false rather than an error.
 */
#include "sheet/BoxTypeChecker.h"

#include "platform/scene/SceneObject.h"
#include "sheet/ConstructionBox.h"
#include "sheet/InnerBox.h"

namespace rh {

bool BoxTypeChecker::IsConstructionBox(const SceneObject* obj) {
    return obj && obj->GetComponent<ConstructionBox>() != nullptr;
}

bool BoxTypeChecker::IsConstructionInnerBox(const SceneObject* obj) {
    const InnerBox* inner = obj ? obj->GetComponent<InnerBox>() : nullptr;
    return inner && inner->IsConstructionPart();
}

}  // namespace rh
