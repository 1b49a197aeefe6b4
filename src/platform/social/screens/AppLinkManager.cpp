/*
 * Decides whether a tap on another game opens a switch confirmation, a web page or nothing, and
 * carries the tap out. SetAppLinkType passes on values that Initialize saved, so it has to come
 * second. OnClickAppLink asks AppLinkEnabled first and relies on its answer.
 */
#include "platform/social/screens/AppLinkManager.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "platform/social/core/AppInfo.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/screens/Modals.h"
#include "protocol/platform/SocialClientSettings.h"

namespace Veltrix::Platform::CrossGameSocial {

void AppLinkManager::Describe(TypeBuilder<AppLinkManager>& type)
{
    type.Field<&AppLinkManager::m_modalParent>().Field<&AppLinkManager::m_switchAppModalController>();
}

void AppLinkManager::Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent,
                                std::string callingAppKey)
{
    m_serviceLocator = serviceLocator;
    m_modalParent = std::move(modalParent);
    m_callingAppKey = std::move(callingAppKey);
    m_appInfoList = serviceLocator.TryGet<AppInfoList>();
    m_appLinkType = AppLinkType::NO_LINK;
}

void AppLinkManager::SetAppLinkType(AppLinkType type)
{
    m_appLinkType = type;
    // The modal is set up here, and only for store links, so SetSwitchAppModal has to run before
    // this call for the modal to receive the locator, parent and calling key.
    if (type == AppLinkType::APP_STORE_LINK && m_switchAppModalController)
        m_switchAppModalController->Initialize(m_serviceLocator, m_modalParent, m_callingAppKey);
}

bool AppLinkManager::AppLinkEnabled(const std::string& appKey) const
{
    if (m_appLinkType == AppLinkType::NO_LINK)
        return false;
    const AppInfo* info = m_appInfoList ? m_appInfoList->GetInfoForApp(appKey) : nullptr;
    if (!info)
        return false;
    switch (m_appLinkType) {
    case AppLinkType::APP_STORE_LINK:
        // Each link type needs its own target: a game with a web page but an empty GameIdAndroid
        // is enabled under WEB_LINK and disabled under APP_STORE_LINK.
        return appKey != m_callingAppKey && !info->GameIdAndroid.empty();
    case AppLinkType::WEB_LINK:
        return appKey != m_callingAppKey && !info->WebInfoLink.empty();
    default:
        return false;
    }
}

bool AppLinkManager::HasValidAppStoreLink(const AppInfo& appInfo)
{
    return !appInfo.GameIdAndroid.empty();
}

void AppLinkManager::OnClickAppLink(const std::string& appKey)
{
    if (!AppLinkEnabled(appKey))
        return;
    if (m_appLinkType == AppLinkType::APP_STORE_LINK) {
        if (m_switchAppModalController)
            m_switchAppModalController->OpenConfirmSwitchController(appKey);
    } else if (m_appLinkType == AppLinkType::WEB_LINK) {
        // Neither pointer is null here: AppLinkEnabled has just returned true, which takes a
        // catalogue and an entry for this key.
        WebHelper::SafeOpenUrl(m_appInfoList->GetInfoForApp(appKey)->WebInfoLink);
    }
}

const char* AppLinkManager::TapPrompt() const
{
    // NO_LINK gets the store prompt too, so the prompt does not tell whether a link is enabled.
    return m_appLinkType == AppLinkType::WEB_LINK ? WEBLINK_PROMPT : APPSTORE_PROMPT;
}

} // namespace Veltrix::Platform::CrossGameSocial
