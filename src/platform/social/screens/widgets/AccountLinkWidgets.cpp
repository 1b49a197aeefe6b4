/*
 * Lists the sign-in providers with their link state and lets the player link or unlink each one. A
 * flipped toggle reports its new value and provider to the widget, which first redraws the rows
 * from the cached logins, then checks the wish against them and sends the request through the
 * helper service. The answer's login details go through the same redraw, so a row shows what the
 * service holds and not what was tapped. Input events are held during a request and released when
 * it completes. The widget must be initialized before a toggle is used, and disposed when its
 * screen closes.
 */
#include "platform/social/screens/widgets/AccountLinkWidgets.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Drawable.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/logging/Log.h"
#include "platform/accounts/tokens/ITokenProviderService.h"
#include "platform/social/core/AccountLinkManager.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;

void AccountInfoDisplay::Describe(TypeBuilder<AccountInfoDisplay>& type)
{
    type.Field<&AccountInfoDisplay::m_accountProvider>().Field<&AccountInfoDisplay::m_accountText>();
}

void AccountInfoDisplay::Initialize(const ServiceLocator& serviceLocator, bool isLinked, const std::string& accountName)
{
    m_accountProvider->Initialize(serviceLocator);
    // Visibility is set before the name, so that an empty name has the last word: a linked account
    // with no name ends up with its text hidden.
    SetAccountTextVisible(isLinked);
    SetupAccountName(accountName);
}

// An empty name hides the text, but a filled one does not show it again; a caller whose row was
// hidden has to call SetAccountTextVisible itself.
void AccountInfoDisplay::SetupAccountName(const std::string& accountName)
{
    if (accountName.empty()) {
        SetAccountTextVisible(false);
        return;
    }
    m_accountText->SetText(accountName);
}

void AccountInfoDisplay::SetAccountTextVisible(bool visible)
{
    m_accountText->GetSceneObject().SetActive(visible);
}

void LinkAccountToggle::Describe(TypeBuilder<LinkAccountToggle>& type)
{
    type.Field<&LinkAccountToggle::m_toggle>()
        .Field<&LinkAccountToggle::m_onColor>(Optional)
        .Field<&LinkAccountToggle::m_offColor>(Optional)
        .Field<&LinkAccountToggle::m_linkStatus>()
        .Field<&LinkAccountToggle::m_linkedKey>(Optional)
        .Field<&LinkAccountToggle::m_notLinkedKey>(Optional)
        .Field<&LinkAccountToggle::m_toggleBackground>(Optional)
        .Field<&LinkAccountToggle::m_checkmark>(Optional)
        .Method<&LinkAccountToggle::Toggle>();
}

void LinkAccountToggle::Initialize(const ServiceLocator& serviceLocator, bool isLinked, ProviderType type,
                                   FlipCallback onToggle)
{
    m_onToggle = std::move(onToggle);
    m_providerType = type;
    SetVisualStatus(isLinked);
    const std::string& key = isLinked ? m_linkedKey : m_notLinkedKey;
    // The key fields are optional, so with an empty one the label is initialized without a key.
    if (!key.empty())
        m_linkStatus->InitializeWithKey(serviceLocator, key);
    else
        m_linkStatus->Initialize(serviceLocator);
}

void LinkAccountToggle::SetLinkStatus(bool linked)
{
    SetVisualStatus(linked);
    SetKey(linked);
}

void LinkAccountToggle::SetVisualStatus(bool linked)
{
    // Setting the value must not raise the change event. It would run Toggle and, through the
    // callback, start a link or unlink request for a change that came from the code and not from
    // the player.
    UiExt::SetValueWithoutInvokingOnValueChange(*m_toggle, linked);
    const Color color = linked ? m_onColor : m_offColor;
    // Background and checkmark are optional fields, so a prefab may lack either.
    if (m_toggleBackground)
        m_toggleBackground->SetColor(color);
    if (m_checkmark)
        m_checkmark->SetColor(color);
    if (const auto& label = m_linkStatus ? m_linkStatus->GetText() : nullptr)
        label->SetColor(color);
}

void LinkAccountToggle::SetKey(bool linked)
{
    m_linkStatus->SetKey(linked ? m_linkedKey : m_notLinkedKey);
}

// Registered in Describe so that it can be bound by reflection. It forwards the toggle's new
// value, and does nothing while no callback has been set.
void LinkAccountToggle::Toggle(bool value)
{
    if (m_onToggle)
        m_onToggle(value, m_providerType);
}

bool LinkAccountToggle::IsOn() const
{
    return m_toggle->IsOn();
}

void LinkAccountItem::Describe(TypeBuilder<LinkAccountItem>& type)
{
    type.Field<&LinkAccountItem::m_providerType>()
        .Field<&LinkAccountItem::m_toggle>()
        .Field<&LinkAccountItem::m_accountInfo>();
}

void LinkAccountItem::Initialize(const ServiceLocator& serviceLocator, bool linked, const std::string& accountName,
                                 LinkAccountToggle::FlipCallback onToggle)
{
    // The provider type is a field of the item's prefab, not an argument; the toggle hands it back
    // with each flip so that the widget knows which provider is meant.
    m_toggle->Initialize(serviceLocator, linked, m_providerType, std::move(onToggle));
    m_accountInfo->Initialize(serviceLocator, linked, accountName);
}

void LinkAccountItem::UpdateLinkStatus(bool linked, const std::string& accountName)
{
    m_toggle->SetLinkStatus(linked);
    m_accountInfo->SetupAccountName(accountName);
    // A row that started unlinked has its text hidden, and setting a name does not reveal it, so
    // visibility follows the link state here.
    m_accountInfo->SetAccountTextVisible(linked);
}

void LinkAccountWidget::Describe(TypeBuilder<LinkAccountWidget>& type)
{
    type.Field<&LinkAccountWidget::m_linkAccountItemPrefabs>()
        .Field<&LinkAccountWidget::m_itemParent>()
        .Field<&LinkAccountWidget::m_confirmUnlinkPrefab>()
        .Field<&LinkAccountWidget::m_title>()
        .Field<&LinkAccountWidget::m_linkAccountTip>()
        .Field<&LinkAccountWidget::m_accountLinkManager>()
        .Field<&LinkAccountWidget::m_dynamicHeightController>();
}

// Null means that the provider is not linked. A found login is a pointer into the details passed
// in, so it must not be used after they are gone.
const ProviderLoginDetail* LinkAccountWidget::LoginOf(const PlayerLoginDetails& details, ProviderType type)
{
    const std::string id = ProviderInfoHelper::GetProviderId(type);
    const auto& logins = details.ProviderLoginDetails();
    const auto found = std::ranges::find_if(logins, [&](const auto& login) { return login.ProviderId() == id; });
    return found == logins.end() ? nullptr : &*found;
}

Promises::Future<> LinkAccountWidget::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent)
{
    m_modalParent = std::move(modalParent);
    m_serviceLocator = serviceLocator;
    m_title->Initialize(serviceLocator);
    m_linkAccountTip->Initialize(serviceLocator);

    m_accountLinkManager->Initialize(m_serviceLocator);
    // The link manager has to be in the locator before the helper service is built from it on the
    // next line.
    m_serviceLocator.AddInstance<IAccountLinkManager>(m_accountLinkManager);
    m_accountLinkHelperService = std::make_shared<AccountLinkHelperService>(m_serviceLocator);
    m_tokenProviderService = m_serviceLocator.TryGet<Auth::ITokenProviderService>();
    m_inputEventService = m_serviceLocator.TryGet<CrossGameSocial::InputEventService>();
    m_errorControllerManager = m_serviceLocator.TryGet<ErrorControllerManager>();

    // The returned future stands for the finished widget and not just for the answer: it succeeds
    // after the rows exist and the layout rebuild has completed, and fails with the failure of the
    // login request.
    Promises::Future<> result;
    const auto promise = Promises::Promise<>::Create(result);
    m_accountLinkHelperService->GetLinkedLogins()
        .OnSucceeded({this,
                      [this, promise](const PlayerLoginDetails& details) {
                          // Without a token provider service the list is empty and no rows are
                          // made.
                          const std::vector<std::string> registered =
                              m_tokenProviderService ? m_tokenProviderService->RegisteredTokenProviders()
                                                     : std::vector<std::string>();
                          for (const Ref<LinkAccountItem>& prefab : m_linkAccountItemPrefabs) {
                              const std::string id = ProviderInfoHelper::GetProviderId(prefab->GetProviderType());
                              // A row needs both a prefab and a registered provider. Prefabs for
                              // A, B and C with A and C registered give two rows, in prefab order.
                              if (std::ranges::find(registered, id) == registered.end())
                                  continue;
                              const Ref<LinkAccountItem> item = Instantiate(prefab, m_itemParent);
                              const ProviderLoginDetail* login = LoginOf(details, item->GetProviderType());
                              item->Initialize(m_serviceLocator, login != nullptr, login ? login->Email() : "",
                                               {this, &LinkAccountWidget::Toggle});
                              m_linkAccountItems.push_back(item);
                          }
                          m_dynamicHeightController->RebuildWithPromise()
                              .OnCompleted(Unowned([promise] { promise.CompleteSucceeded(); }))
                              .Dispose();
                      }})
        .OnFailed({this,
                   [this, promise](const Promises::Failure& failure) {
                       m_errorControllerManager->Show(GET_PROVIDERS_ERROR_KEY, true);
                       // Without the logins no link state can be shown, so the whole widget is
                       // hidden. The failure is still passed on, since the settings screen waits
                       // for this future.
                       GetSceneObject().SetActive(false);
                       promise.CompleteFailed(failure);
                   }})
        .Dispose();
    return result;
}

// Undoes the registration made in Initialize; the settings screen calls it as it starts closing.
void LinkAccountWidget::Dispose()
{
    m_serviceLocator.RemoveInstance<IAccountLinkManager>();
}

// Updates the existing rows in place and creates none. It serves both as the reset before a
// request and as the handler of its answer, and raises no toggle events.
void LinkAccountWidget::Redraw(const PlayerLoginDetails& details)
{
    for (const Ref<LinkAccountItem>& item : m_linkAccountItems) {
        if (!item)
            continue;
        const ProviderLoginDetail* login = LoginOf(details, item->GetProviderType());
        item->UpdateLinkStatus(login != nullptr, login ? login->Email() : "");
    }
}

void LinkAccountWidget::Toggle(bool value, ProviderType type)
{
    // The value is the state the tap asks for, not the current one.
    if (value)
        Link(type);
    else
        Unlink(type);
}

void LinkAccountWidget::Link(ProviderType type)
{
    const PlayerLoginDetails cached = m_accountLinkHelperService->CachedLoginDetails().value_or(PlayerLoginDetails());
    // The tap has already flipped the toggle, so this puts it back to the cached state. When an
    // unlinked provider is tapped, the toggle goes on, returns to off here and turns on again once
    // the request succeeds. If the request fails, the row is already right.
    Redraw(cached);
    // Checked against the cache, because the toggle's own value has just been overwritten.
    if (LoginOf(cached, type)) {
        Log::Error("Should not send link event for linked provider.");
        return;
    }
    // Looked up before input is held, so the early return leaves no hold behind.
    const std::shared_ptr<Auth::ITokenRequestOptions> options =
        ProviderInfoHelper::GetProviderTokenRequestOptions(type);
    if (!options)
        return; // no sign-in is known for that provider: the helper logged it
    // Keeps the player from starting another change while this one is pending; the OnCompleted
    // handler below must release it.
    m_inputEventService->EnableInputEvents(false);
    m_accountLinkHelperService->AddLinkedLogin(ProviderInfoHelper::GetProviderId(type), *options)
        .OnSucceeded({this, &LinkAccountWidget::Redraw})
        .OnCompleted({this, [this] { m_inputEventService->EnableInputEvents(true); }})
        .Dispose();
}

void LinkAccountWidget::Unlink(ProviderType type)
{
    const PlayerLoginDetails cached = m_accountLinkHelperService->CachedLoginDetails().value_or(PlayerLoginDetails());
    // Returns the toggle to on until the unlinking has really happened, so refusing or cancelling
    // needs no redraw of its own.
    Redraw(cached);
    if (!LoginOf(cached, type)) {
        Log::Error("Should not send unlink event for unlinked provider.");
        return;
    }
    const std::string providerId = ProviderInfoHelper::GetProviderId(type);
    // Asked before the confirmation is shown, so the player is not made to confirm something that
    // will be refused.
    if (!m_accountLinkHelperService->AllowUnlinkLogin(providerId)) {
        m_errorControllerManager->Show(REMOVE_ACTIVE_PROVIDER_ERROR_KEY, true);
        return;
    }
    // One confirmation at a time: while the member is set, a further tap ends here with its toggle
    // already put back.
    if (m_confirmUnlinkController)
        return;
    m_confirmUnlinkController = Instantiate(m_confirmUnlinkPrefab, m_modalParent);
    // The callbacks capture this local reference, so they act on their own modal whatever the
    // member refers to by then.
    const Ref<ConfirmModalController> confirmation = m_confirmUnlinkController;
    confirmation->Initialize(m_serviceLocator, UNLINK_ACCOUNT_CANCEL_KEY, UNLINK_ACCOUNT_CONFIRM_KEY,
                             {this,
                              [this, confirmation, providerId] {
                                  // The request starts only after the player confirms; the modal
                                  // is told to close first, then input is held for the removal.
                                  confirmation->Close();
                                  m_inputEventService->EnableInputEvents(false);
                                  m_accountLinkHelperService->RemoveLinkedLogin(providerId)
                                      .OnSucceeded({this, &LinkAccountWidget::Redraw})
                                      .OnCompleted({this, [this] { m_inputEventService->EnableInputEvents(true); }})
                                      .Dispose();
                              }},
                             {this,
                              [this, confirmation] {
                                  if (confirmation)
                                      Destroy(&confirmation->GetSceneObject());
                                  // Cleared only if it still refers to this modal, so that a newer
                                  // one is not forgotten. Once it is null, Unlink can open a
                                  // confirmation again.
                                  if (m_confirmUnlinkController == confirmation)
                                      m_confirmUnlinkController = nullptr;
                              }},
                             std::nullopt, UNLINK_ACCOUNT_TITLE_KEY, {}, UNLINK_ACCOUNT_DESC_KEY, {});
    confirmation->Open();
}

} // namespace Veltrix::Platform::CrossGameSocial
