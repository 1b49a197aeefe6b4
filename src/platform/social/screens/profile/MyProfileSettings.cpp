/*
 * Builds the settings screen and saves the chosen profile name when it closes. The controller
 * passes one service locator to its widgets, waits until the names, the account links and the
 * privacy settings are ready, then rebuilds the layout and makes itself visible. The name list is
 * drawn from the cached profile, and the key found there is the baseline that the choice is
 * compared with at closing. Input events are held twice, while the screen loads and while the name
 * is saved, and each hold has to be released by the answer it waits for.
 */
#include "platform/social/screens/profile/MyProfileSettings.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/logging/Log.h"
#include "foundation/promises/PromiseUtil.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/IClientSettingsService.h"
#include "platform/social/core/ProfileServices.h"
#include "platform/social/screens/DynamicHeightController.h"
#include "platform/social/screens/Indicators.h"
#include "platform/social/screens/InputEventService.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/Modals.h"
#include "platform/social/screens/widgets/AccountLinkWidgets.h"
#include "platform/social/screens/widgets/PrivacySettings.h"
#include "ui/kit/UITextView.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial {

namespace Log = Debugging::Log;

void NameSelectionItem::Describe(TypeBuilder<NameSelectionItem>& type)
{
    type.Field<&NameSelectionItem::m_appImage>()
        .Field<&NameSelectionItem::m_nameText>()
        .Field<&NameSelectionItem::m_toggle>();
}

void NameSelectionItem::Initialize(const Ref<ToggleGroup>& toggleGroup, const std::string& nameText,
                                   const std::string& appKey, Ref<AppInfoList> appInfoList)
{
    m_appKey = appKey;
    m_appInfoList = std::move(appInfoList);
    // A null app list and an unknown key take the same path: the error is logged, the image keeps
    // the sprite it had, and the rest of the item is still set up.
    if (const AppInfo* info = m_appInfoList ? m_appInfoList->GetInfoForApp(appKey) : nullptr)
        m_appImage->SetSprite(info->GameImage);
    else
        Log::Error("Missing game: {0}", appKey);
    m_toggle->SetGroup(toggleGroup);
    m_nameText->SetText(nameText);
}

// Turns on this item's toggle and touches no other item; exclusivity is left to the toggle group,
// so Initialize has to assign that group first.
void NameSelectionItem::Select()
{
    m_toggle->SetOn(true);
}

bool NameSelectionItem::IsSelected() const
{
    return m_toggle->IsOn();
}

void MyNameSelectionWidget::Describe(TypeBuilder<MyNameSelectionWidget>& type)
{
    type.Field<&MyNameSelectionWidget::m_toggleGroup>()
        .Field<&MyNameSelectionWidget::m_title>()
        .Field<&MyNameSelectionWidget::m_nameItemParent>()
        .Field<&MyNameSelectionWidget::m_nameSelectionItemPrefab>()
        .Field<&MyNameSelectionWidget::m_dynamicHeightController>();
}

// Works from cached data and sends no request, so the profile has to be fetched beforehand.
// Without a cached profile the list stays empty, the baseline key is empty and the missing app is
// logged.
Promises::Future<> MyNameSelectionWidget::Initialize(const ServiceLocator& serviceLocator)
{
    m_playerProfileService = serviceLocator.TryGet<PlayerProfileService>();
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
    m_title->Initialize(serviceLocator);

    const auto& profile = m_playerProfileService->CachedPlayerProfile();
    const Ref<IClientSettingsService> clientSettings = serviceLocator.TryGet<IClientSettingsService>();
    // Without a settings service or cached settings no game counts as unreleased, so the filter
    // below then depends on the app list alone.
    const std::vector<std::string> unreleased = clientSettings && clientSettings->CachedClientSettings()
                                                    ? clientSettings->CachedClientSettings()->UnreleasedAppKeys
                                                    : std::vector<std::string>();
    // Old rows go first, so a second Initialize replaces the list instead of appending to it.
    Cleanup();
    // The conditional yields a temporary vector, which the loop keeps alive until it ends; a
    // missing profile simply gives zero rounds.
    for (const AppPlayerDetails& entry : profile ? profile->AppPlayerDetailsList() : std::vector<AppPlayerDetails>()) {
        // A game needs an entry in the app list and must not be unreleased. With A, B and C
        // played, B unreleased and C unknown to the app list, one row is made, for A.
        if (!m_appInfoList->GetInfoForApp(entry.AppKey)
            || std::ranges::find(unreleased, entry.AppKey) != unreleased.end())
            continue;
        const Ref<NameSelectionItem> item = Instantiate(m_nameSelectionItemPrefab, m_nameItemParent);
        item->Initialize(m_toggleGroup, entry.Codename, entry.AppKey, m_appInfoList);
        m_nameSelectionItems.push_back(item);
    }
    const Promises::Future<> rebuilt = m_dynamicHeightController->RebuildWithPromise();

    // Kept as the baseline for UpdateSelectedName, even when no row carries this key.
    m_currentAppOfName = profile ? profile->AppOfName() : std::string();
    const auto current = std::ranges::find_if(
        m_nameSelectionItems, [&](const Ref<NameSelectionItem>& item) { return item->AppKey() == m_currentAppOfName; });
    if (current != m_nameSelectionItems.end()) {
        (*current)->Select();
    } else {
        Log::Error("Missing app {0} in list.", m_currentAppOfName);
        // The baseline stays as it was, so this fallback counts as a change: if the profile is
        // named after B and only A has a row, A is selected and UpdateSelectedName sends A.
        if (!m_nameSelectionItems.empty())
            m_nameSelectionItems.front()->Select();
    }
    return rebuilt;
}

Promises::Future<> MyNameSelectionWidget::UpdateSelectedName()
{
    const auto selected = std::ranges::find_if(m_nameSelectionItems,
                                               [](const Ref<NameSelectionItem>& item) { return item->IsSelected(); });
    // With no toggle on, the baseline itself is taken, which makes the comparison below equal and
    // sends nothing.
    const std::string appKey = selected != m_nameSelectionItems.end() ? (*selected)->AppKey() : m_currentAppOfName;
    if (appKey == m_currentAppOfName)
        return Promises::PromiseUtil::GetSucceededFuture();
    return m_playerProfileService->UpdateAppKeyOfName(appKey);
}

void MyNameSelectionWidget::Cleanup()
{
    for (const Ref<NameSelectionItem>& item : m_nameSelectionItems) {
        if (item)
            Destroy(&item->GetSceneObject());
    }
    m_nameSelectionItems.clear();
}

void MyProfileSettingGuiController::Describe(TypeBuilder<MyProfileSettingGuiController>& type)
{
    using Self = MyProfileSettingGuiController;
    type.Field<&Self::m_modalParent>()
        .Field<&Self::m_settingTitle>()
        .Field<&Self::m_nameSelectionWidget>()
        .Field<&Self::m_linkAccountWidget>()
        .Field<&Self::m_playerSettingsWidget>()
        .Field<&Self::m_helpLinkWidget>()
        .Field<&Self::m_dynamicHeightController>()
        .Field<&Self::m_canvasGroup>();
}

// Visibility is read from the alpha, which Initialize sets to 0 and raises to 1 after the final
// layout rebuild, so this is false during loading.
bool MyProfileSettingGuiController::IsShown() const
{
    return m_canvasGroup->Alpha() > 0;
}

void MyProfileSettingGuiController::Initialize(const ServiceLocator& serviceLocator, const std::string& callingAppKey,
                                               Callback<> onClose, Callback<> onCloseComplete,
                                               Callback<> onUpdateComplete, Callback<> onUpdateFailed)
{
    // The base gets the input service first, because the inherited InputEventService is used
    // further down.
    GuiController::Initialize(serviceLocator.TryGet<CrossGameSocial::InputEventService>());
    OnClose += std::move(onClose);
    OnClose += {this, &MyProfileSettingGuiController::OnClosing};
    OnCloseComplete += std::move(onCloseComplete);
    m_onUpdateComplete = std::move(onUpdateComplete);
    m_onUpdateFailed = std::move(onUpdateFailed);
    m_errorControllerManager = serviceLocator.TryGet<ErrorControllerManager>();

    // This hold lasts until the three widget futures have settled; the OnCompleted handler at the
    // end releases it.
    InputEventService->EnableInputEvents(false);
    m_canvasGroup->SetAlpha(0);
    m_settingTitle->Initialize(serviceLocator);
    m_helpLinkWidget->Initialize(serviceLocator, callingAppKey);

    // Listening starts before the widgets initialize, because the name widget already begins a
    // rebuild inside its own Initialize.
    m_dynamicHeightController->ListenToChild(m_nameSelectionWidget->GetDynamicHeightController());
    m_dynamicHeightController->ListenToChild(m_linkAccountWidget->GetDynamicHeightController());
    m_dynamicHeightController->ListenToChild(m_playerSettingsWidget->GetDynamicHeightController());

    const Promises::Future<> names = m_nameSelectionWidget->Initialize(serviceLocator);
    const Promises::Future<> links = m_linkAccountWidget->Initialize(serviceLocator, m_modalParent);
    const Promises::Future<> privacy = m_playerSettingsWidget->Initialize(serviceLocator, m_modalParent);
    Promises::PromiseUtil::WhenAllThenDisposeParams({names, links, privacy})
        .OnSucceeded({this,
                      [this] {
                          // The widgets' content has changed the height by now, so one more
                          // rebuild runs before the alpha is raised; otherwise the player would
                          // see the layout move.
                          m_dynamicHeightController->RebuildWithPromise()
                              .OnCompleted({this, [this] { m_canvasGroup->SetAlpha(1); }})
                              .Dispose();
                      }})
        .OnCompleted({this, [this] { InputEventService->EnableInputEvents(true); }})
        .Dispose();
}

void MyProfileSettingGuiController::OnClosing()
{
    // Takes back the link manager that the widget registered in its locator.
    m_linkAccountWidget->Dispose();
    InputEventService->EnableInputEvents(false);
    // The owner destroys this screen as soon as its closing ends, before the save is answered, so the answer is
    // handled by the input service whose hold it releases, with what it needs taken along.
    const Ref<CrossGameSocial::InputEventService> input = InputEventService;
    // An unchanged choice returns a future that has already succeeded, so onUpdateComplete is
    // called then too, without a request. The callbacks are captured by value because this
    // screen's members may be gone when the answer arrives.
    m_nameSelectionWidget->UpdateSelectedName()
        .OnSucceeded({input,
                      [input, onUpdateComplete = m_onUpdateComplete] {
                          input->EnableInputEvents(true);
                          onUpdateComplete();
                      }})
        .OnFailed(
            {input,
             [input, toasts = m_errorControllerManager, onUpdateFailed = m_onUpdateFailed](const Promises::Failure&) {
                 // Input is released before the toast and the callback, on failure just as on
                 // success.
                 input->EnableInputEvents(true);
                 if (toasts)
                     toasts->Show(UPDATE_PROFILE_ERROR_KEY, true);
                 onUpdateFailed();
             }})
        .Dispose();
}

} // namespace Veltrix::Platform::CrossGameSocial
