#include "game/GameBackKey.h"

#include "game/GameController.h"
#include "platform/content/TemplateLibrary.h"
#include "platform/log/Log.h"
#include "platform/scene/Engine.h"
#include "shell/KeyButton.h"
#include "shell/Popup.h"
#include "shell/PopupsManager.h"

namespace rh {

void GameBackKey::Update() {
    KeyInput* keys = GetEngine().GetSystem<KeyInput>();
    if (!keys || !keys->GetKeyDown(Key)) return;
    // A key button in front takes the key itself, whether it updates before or after this.
    for (const KeyButton* button : GetEngine().LiveComponents<KeyButton>())
        if (button->Key == Key && button->Hears()) return;
    keys->Consume(Key);
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (Popup* popup = manager ? manager->ActivePopup() : nullptr) {
        // Closable popups close (as a tap outside them does); a question waits for its answer.
        if (popup->IsCancelAllowed()) manager->CloseTopMostPopup(false);
        return;
    }
    AskReturn();
}

void GameBackKey::AskReturn() {
    PopupsManager* manager = PopupsManager::Instance(GetEngine());
    if (!manager) return;
    if (!returnPopup_.Get()) {
        if (!ReturnPopupTemplate) {
            Log::Warning("no question to ask before leaving the game: the back key does nothing in a game");
            return;
        }
        SceneObject* copy = Instantiate(*ReturnPopupTemplate, &manager->Object());
        if (!copy) return;
        copy->SetActive(false);
        returnPopup_ = copy->Ref();
    }
    Engine* engine = &GetEngine();
    manager->ShowPopup(*returnPopup_.Get(), PopupType::YesNo, {}, {},
                       [engine] {
                           if (GameController* menu = GameController::Instance(*engine)) menu->ExitToMenu();
                       },
                       {});
}

}  // namespace rh
