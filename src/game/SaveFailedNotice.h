#pragma once

#include <string>

#include "persistence/GameSaveManager.h"
#include "platform/scene/Component.h"

namespace rh {

class SceneObject;
class TextSetter;

/// Tells the player, over the game, that the game cannot be saved and why, for a few seconds.
/// It covers nothing that can be pressed (no raycast target), so play goes on under it. The
/// gameplay controller shows it once per game, on the first save that fails.
class SaveFailedNotice : public Component {
public:
    /// The shown part; hidden until Show.
    SceneObject* Panel = nullptr;
    /// The message's text; its term is chosen by the failure.
    TextSetter* Text = nullptr;
    float ShowSeconds = 6.0f;
    std::string DiskFullTerm = "save_failed_disk_full";
    std::string NotWritableTerm = "save_failed_not_writable";
    std::string OtherTerm = "save_failed_other";

    /// The scene's notice (its root stays active); nullptr when the scene has none.
    static SaveFailedNotice* Find(const Component& from);

    /// Shows the message for the failure for ShowSeconds of real time (again from the start
    /// when it is shown already).
    void Show(GameSaveFailure failure);
    bool IsShown() const;
    /// The term shown last; empty before the first Show.
    const std::string& ShownTerm() const { return shownTerm_; }

protected:
    void Awake() override;

private:
    std::string shownTerm_;
};

}  // namespace rh
