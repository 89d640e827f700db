/*
 * Registers the token asset, the catalogue, the token displays, the popups and the chooser with
 * the component registry, so that content data can create them by name. Field() ties a data key to
 * a member, and Action() makes a method callable by name. Fields shared by the token popups are
 * bound by one helper, which each popup's registration calls before it adds its own. The strings
 * are the contract with the data: a C++ member may be renamed freely, but a changed key no longer
 * matches existing content.
 */
#include "tokens/TokensTypes.h"

#include "platform/events/GameEvent.h"
#include "platform/content/ComponentRegistry.h"
#include "platform/content/ContentBounds.h"
#include "platform/content/Template.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/OpacityGroup.h"
#include "platform/ui/Toggle.h"
#include "sheet/EmpireElementBinding.h"
#include "shell/FlashImage.h"
#include "shell/ItemsSelector.h"
#include "shell/ItemsSelectorMulti.h"
#include "shell/MyTweenScalePunch.h"
#include "shell/PopupFields.h"
#include "tokens/ButtonTokenChoose.h"
#include "tokens/SelectableToken.h"
#include "tokens/Token.h"
#include "tokens/TokenController.h"
#include "tokens/TokenDisplay.h"
#include "tokens/TokenPopup.h"
#include "tokens/TokenPopupAlly.h"
#include "tokens/TokenPopupBoon.h"
#include "tokens/TokenPopupExport.h"
#include "tokens/TokenPopupLuckyCoin.h"
#include "tokens/TokenPopupYield.h"
#include "tokens/TokensManager.h"
#include "shell/PopupsManager.h"
#include "tokens/TokensSelectingPopup.h"
#include "tokens/TokensSelectingTooltip.h"
#include "treasury/Resource.h"

namespace rh {

namespace {

// Binds what every token popup has in common, on top of the general popup fields from PopupFields.
// T is the type being registered, while the member pointers name TokenPopup, which works because T
// derives from it. Refresh is virtual, so the action bound through the base still runs
// TokenPopupExport::Refresh() on an export popup. Returning the binder lets the caller go on
// chaining its own fields.
template <class T, class Binder> Binder& TokenPopupFields(Binder& binder) {
    PopupFields<T>(binder)
        .Field("TokenDisplay", &TokenPopup::TokenDisplay)
        .Field("TokenImage", &TokenPopup::TokenImage)
        .Field("TokenName", &TokenPopup::TokenName)
        .Field("TokenDescription", &TokenPopup::TokenDescription)
        .Field("ButtonOK", &TokenPopup::ButtonOK)
        .Action("Refresh", &TokenPopup::Refresh);
    return binder;
}

void RegisterTokenPopups(ComponentRegistry& registry) {
    // Each binder is kept in a named variable because the helper takes it by non-const reference,
    // which a temporary cannot bind to.
    auto base = registry.Register<TokenPopup>("TokenPopup");
    TokenPopupFields<TokenPopup>(base);
    // Claim is not virtual and is not declared in the base here, so each popup that has it binds
    // its own method; the same action name leads to different code on each type.
    auto ally = registry.Register<TokenPopupAlly>("TokenPopupAlly");
    TokenPopupFields<TokenPopupAlly>(ally)
        .Field("OnClaimEvents", &TokenPopupAlly::OnClaimEvents)
        .Action("Claim", &TokenPopupAlly::Claim);
    // Award is a single member, but the data gives it as two separate keys, so a setter and a
    // loader each fill one half of it. Neither depends on the other having run.
    auto coin = registry.Register<TokenPopupLuckyCoin>("TokenPopupLuckyCoin");
    TokenPopupFields<TokenPopupLuckyCoin>(coin)
        // The award is one container: its resource and its quantity.
        .Property<const Resource*>("AwardResource",
                                   [](TokenPopupLuckyCoin& p, const Resource* r) { p.Award.resource = r; })
        .Loader("AwardQuantity",
                [](TokenPopupLuckyCoin& p, const nlohmann::json& j, const LoadContext& ctx, const std::string& path) {
                    // Read into 64 bits first and narrowed only after the bounds check has
                    // accepted the value, so a number too large for the 32-bit quantity is not cut
                    // down silently. A rejected value leaves Award.Quantity as it was.
                    std::int64_t q = 0;
                    if (ReadBoundedInt(j, 0, content_bounds::kQuantity, ctx, path, q))
                        p.Award.Quantity = static_cast<std::int32_t>(q);
                })
        .Field("OnClaimEvents", &TokenPopupLuckyCoin::OnClaimEvents)
        .Action("Claim", &TokenPopupLuckyCoin::Claim);
    // SelectionChanged has to be reachable by name because the popup adds no listener to the
    // selector itself; without that call the confirm state would not follow the player's choice.
    auto boon = registry.Register<TokenPopupBoon>("TokenPopupBoon");
    TokenPopupFields<TokenPopupBoon>(boon)
        .Field("ItemsSelector", &TokenPopupBoon::ItemsSelector)
        .Action("Claim", &TokenPopupBoon::Claim)
        .Action("SelectionChanged", &TokenPopupBoon::SelectionChanged);
    // The three step lists are bound one by one, and the number in each key is the slot's position
    // in the flags that Show() hands to the selector.
    auto yield = registry.Register<TokenPopupYield>("TokenPopupYield");
    TokenPopupFields<TokenPopupYield>(yield)
        .Field("TutorialSlot0UnlockedInSteps", &TokenPopupYield::TutorialSlot0UnlockedInSteps)
        .Field("TutorialSlot1UnlockedInSteps", &TokenPopupYield::TutorialSlot1UnlockedInSteps)
        .Field("TutorialSlot2UnlockedInSteps", &TokenPopupYield::TutorialSlot2UnlockedInSteps)
        .Field("ItemsSelector", &TokenPopupYield::ItemsSelector)
        .Action("Claim", &TokenPopupYield::Claim)
        .Action("SelectionChanged", &TokenPopupYield::SelectionChanged);
    // The variable cannot simply be called export, which is a reserved word in C++. The key
    // MessageNoResorces is spelled like the member, and content has to use that same spelling.
    auto exportPopup = registry.Register<TokenPopupExport>("TokenPopupExport");
    TokenPopupFields<TokenPopupExport>(exportPopup)
        .Field("ItemsSelector", &TokenPopupExport::ItemsSelector)
        .Field("MessageNoResorces", &TokenPopupExport::MessageNoResorces)
        .Action("Trade", &TokenPopupExport::Trade)
        .Action("SelectionChanged", &TokenPopupExport::SelectionChanged);
}

}  // namespace

// The entry point for the token types; the helpers above are local to this file and are reached
// only through it.
void RegisterTokensTypes(ComponentRegistry& registry) {
    // Registered as an asset and not as a component: tokens are shared configuration that the
    // catalogue, the selectors and the popups point to, so a change to one is seen by all of them.
    registry.RegisterAsset<Token>("Token")
        .Field("IsAutoUse", &Token::IsAutoUse)
        .Field("SelectableIcon", &Token::SelectableIcon)
        .Field("TokenName", &Token::TokenName)
        .Field("Description", &Token::Description)
        .Field("PopupTemplate", &Token::PopupTemplate)
        .Field("DontRollWithTokens", &Token::DontRollWithTokens);
    // The order of this list matters: draws pick by index, so reordering it changes which tokens
    // the same random sequence yields.
    registry.Register<TokensManager>("TokensManager").Field("Tokens", &TokensManager::Tokens);
    BindEmpireElement(registry.Register<TokenController>("TokenController"));

    registry.Register<TokenDisplay>("TokenDisplay")
        .Field("TokenImg", &TokenDisplay::TokenImg)
        .Field("Shiny", &TokenDisplay::Shiny)
        .Field("Twinkle", &TokenDisplay::Twinkle)
        .Field("Rays", &TokenDisplay::Rays)
        .Field("PunchTween", &TokenDisplay::PunchTween)
        .Action("Blink", &TokenDisplay::Blink)
        .Action("ButtonPlay", &TokenDisplay::ButtonPlay);
    // Toggle and Image are members of the base SelectableItem, so they are bound through that
    // class, while the remaining fields belong to SelectableToken.
    registry.Register<SelectableToken>("SelectableToken")
        .Field("Toggle", &SelectableItem::Toggle)
        .Field("Image", &SelectableItem::Image)
        .Field("TokenName", &SelectableToken::TokenName)
        .Field("TokenDescription", &SelectableToken::TokenDescription)
        .Field("TokenDisplay", &SelectableToken::TokenDisplay)
        .Action("ToggleDescription", &SelectableToken::ToggleDescription)
        .Action("Blink", &SelectableToken::Blink);

    // The two buttons only need their links here, because Awake() adds their click handlers in
    // code. Content that also wired the Randomize action to ButtonRandomize would run the re-draw
    // twice per click. SelectionChanged has no such handler in the popup and relies on being
    // called by name.
    auto selecting = registry.Register<TokensSelectingPopup>("TokensSelectingPopup");
    PopupFields<TokensSelectingPopup>(selecting)
        .Field("DescriptionTextSingle", &TokensSelectingPopup::DescriptionTextSingle)
        .Field("DescriptionTextMulti", &TokensSelectingPopup::DescriptionTextMulti)
        .Field("ButtonClose", &TokensSelectingPopup::ButtonClose)
        .Field("ButtonRandomize", &TokensSelectingPopup::ButtonRandomize)
        .Field("CanvasGroup", &TokensSelectingPopup::CanvasGroup)
        .Field("BackgroundImage", &TokensSelectingPopup::BackgroundImage)
        .Field("PopupDescription", &TokensSelectingPopup::PopupDescription)
        .Field("TokensSelector", &TokensSelectingPopup::TokensSelector)
        .Field("TokensSelectorMulti", &TokensSelectingPopup::TokensSelectorMulti)
        .Action("SelectionChanged", &TokensSelectingPopup::SelectionChanged)
        .Action("Randomize", &TokensSelectingPopup::Randomize)
        .Action("PreviewStart", &TokensSelectingPopup::PreviewStart)
        .Action("PreviewEnd", &TokensSelectingPopup::PreviewEnd);
    // Both links are needed for a usable chooser: without the template or the parent, Setup() logs
    // a warning and creates no buttons.
    auto tooltip = registry.Register<TokensSelectingTooltip>("TokensSelectingTooltip");
    PopupFields<TokensSelectingTooltip>(tooltip)
        .Field("tokenButtonTemplate", &TokensSelectingTooltip::tokenButtonTemplate)
        .Field("buttonsParent", &TokensSelectingTooltip::buttonsParent)
        .Field("ButtonSpacing", &TokensSelectingTooltip::ButtonSpacing);
    registry.Register<ButtonTokenChoose>("ButtonTokenChoose")
        .Field("TokenName", &ButtonTokenChoose::TokenName)
        .Field("TokenDisplay", &ButtonTokenChoose::TokenDisplay)
        .Action("OnClick", &ButtonTokenChoose::OnClick);

    // Kept in its own function because these types all go through TokenPopupFields.
    RegisterTokenPopups(registry);
    // The popups layer's links to the chooser popup and tooltip (the layer knows them only by
    // name).
    registry.Extend<PopupsManager>()
        .Field("TokenSelectorPopup", &PopupsManager::TokenSelectorPopup)
        .Field("TokenSelectingTooltip", &PopupsManager::TokenSelectingTooltip);
}

}  // namespace rh
