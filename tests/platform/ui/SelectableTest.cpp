#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Toggle.h"

namespace rh {
namespace {

// Controls asked with one memo, in any order, answer as they do alone: a lock on a shared
// ancestor, on the control's own object or on a branch, a disabled lock, a control switched
// off itself. The memo must not take what lies below a lock for free of one.
TEST(Selectable, InteractableWithAMemoAnswersAsAlone) {
    Engine engine;
    SceneObject& root = engine.CreateObject("Canvas");
    SceneObject& locked = engine.CreateObject("Locked", &root);
    locked.AddComponent<OpacityGroup>().interactable = false;
    SceneObject& row = engine.CreateObject("Row", &locked);
    SceneObject& open = engine.CreateObject("Open", &root);
    open.AddComponent<OpacityGroup>();  // interactable
    SceneObject& unlocked = engine.CreateObject("Unlocked", &root);
    auto& off = unlocked.AddComponent<OpacityGroup>();
    off.interactable = false;
    off.SetEnabled(false);  // a disabled group locks nothing

    std::vector<Selectable*> controls = {
        &engine.CreateObject("UnderLock1", &row).AddComponent<Button>(),
        &engine.CreateObject("UnderLock2", &row).AddComponent<Button>(),
        &engine.CreateObject("UnderOpen", &open).AddComponent<Toggle>(),
        &engine.CreateObject("OnRoot", &root).AddComponent<Button>(),
        &engine.CreateObject("UnderDisabledLock", &unlocked).AddComponent<Button>(),
        &engine.CreateObject("SwitchedOff", &open).AddComponent<Button>(),
    };
    controls[5]->interactable = false;
    SceneObject& selfLocked = engine.CreateObject("SelfLocked", &open);
    selfLocked.AddComponent<OpacityGroup>().interactable = false;
    controls.push_back(&selfLocked.AddComponent<Button>());
    controls.push_back(&engine.CreateObject("UnderSelfLocked", &selfLocked).AddComponent<Button>());

    const std::array<bool, 8> expected = {false, false, true, true, true, false, false, false};
    for (std::size_t i = 0; i < controls.size(); ++i)
        ASSERT_EQ(controls[i]->IsInteractable(), expected[i]) << i;

    for (const bool reversed : {false, true}) {
        InteractableMemo memo;
        for (std::size_t k = 0; k < controls.size(); ++k) {
            const std::size_t i = reversed ? controls.size() - 1 - k : k;
            EXPECT_EQ(controls[i]->IsInteractable(memo), expected[i]) << controls[i]->Object().Name();
        }
        // Asked again with what the memo learnt from all of them.
        for (std::size_t i = 0; i < controls.size(); ++i)
            EXPECT_EQ(controls[i]->IsInteractable(memo), expected[i])
                << controls[i]->Object().Name() << " again";
    }
}

}  // namespace
}  // namespace rh
