/*
 * Trades selected treasury resources through a CommandTokenExport. Show() collects what is held
 * and fills the multi selector, SelectionChanged() re-evaluates the confirm state, and Trade()
 * hands the selected names to the command and closes.
 */
#include "tokens/TokenPopupExport.h"

#include "commands/EmpireServices.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/TutorialHost.h"
#include "tokens/CommandTokenExport.h"
#include "tokens/TokenController.h"
#include "treasury/Resource.h"
#include "treasury/TreasuryController.h"

namespace rh {

void TokenPopupExport::Show(rh::PopupType popupType, PopupsManager* parentManager, Callback onOk, Callback onCancel,
                            Callback onYes, Callback onNo) {
    TokenPopup::Show(popupType, parentManager, std::move(onOk), std::move(onCancel), std::move(onYes), std::move(onNo));
    std::vector<ISelectableContent*> held;
    // The selector gets pointers to the treasury's own containers, not copies, so these must stay
    // in place while it uses them.
    if (TreasuryController* treasury = EmpireOf(*this).Treasury())
        for (ResourceContainer& c : treasury->Resources)
            if (c.resource && c.resource->IsRealResource && c.Quantity > 0) held.push_back(&c);
    if (ItemsSelector) {
        // The limit counts kinds, not units: holding 3 of one resource and 1 of another gives a
        // maximum of 2.
        ItemsSelector->SelectedItemsMax = static_cast<int>(held.size());
        ItemsSelector->Setup(held);
    }
    Refresh();
    TutorialHost::Cue(GetEngine(), PlayCue::ExportPopupShown);
}

void TokenPopupExport::Refresh() {
    TokenPopup::Refresh();
    // A popup without a selector counts as having nothing to offer, so the message shows then too.
    if (MessageNoResorces) MessageNoResorces->Object().SetActive(!ItemsSelector || ItemsSelector->ItemsTotalCount() == 0);
}

bool TokenPopupExport::ConfirmAllowed() const {
    return TokenPopup::ConfirmAllowed() && ItemsSelector && ItemsSelector->ItemsSelectedCount() > 0;
}

void TokenPopupExport::SelectionChanged() { ConfirmRefresh(); }

void TokenPopupExport::Trade() {
    TokenController* token = Controller();
    if (!token || token->IsUsed() || !ItemsSelector || ItemsSelector->ItemsSelectedCount() == 0) return;
    ConfirmDisable();
    std::vector<std::string> names;
    // Each selected container adds its name once, whatever quantity it holds.
    for (ISelectableContent* content : ItemsSelector->ItemsSelected())
        if (const auto* c = dynamic_cast<const ResourceContainer*>(content); c && c->resource)
            names.push_back(c->resource->Name());
    EmpireOf(*this).CommandGive(std::make_unique<CommandTokenExport>(token->ID(), std::move(names)));
    TutorialHost::Cue(GetEngine(), PlayCue::ExportTraded);
    Ok();
}

}  // namespace rh
