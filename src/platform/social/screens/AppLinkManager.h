#pragma once

#include "engine/scene/Component.h"
#include "platform/social/core/ClientSettings.h"
#include "platform/social/core/ServiceLocator.h"

namespace Veltrix::Platform::CrossGameSocial {

class AppInfoList;
struct AppInfo;
class SwitchAppModalController;

/// What a tap on another game of the family does on the profile screens: its store page after a confirmation, its
/// web page, or nothing, as the client settings choose.
class AppLinkManager final : public Component {
public:
    static void Describe(TypeBuilder<AppLinkManager>& type);

    static constexpr const char* WEBLINK_PROMPT = "veltrix_game_web_link_prompt";
    static constexpr const char* APPSTORE_PROMPT = "veltrix_game_app_store_prompt";

    /// No game is linked until SetAppLinkType.
    void Initialize(const ServiceLocator& serviceLocator, Ref<Transform> modalParent, std::string callingAppKey);
    void SetAppLinkType(AppLinkType type);
    /// Never for the calling game itself, nor for one the catalogue lacks.
    bool AppLinkEnabled(const std::string& appKey) const;
    static bool HasValidAppStoreLink(const AppInfo& appInfo);
    void OnClickAppLink(const std::string& appKey);
    /// The key of the line that invites the player to tap.
    const char* TapPrompt() const;

    void SetSwitchAppModal(Ref<SwitchAppModalController> controller)
    {
        m_switchAppModalController = std::move(controller);
    }

private:
    ServiceLocator m_serviceLocator;
    Ref<Transform> m_modalParent;
    std::string m_callingAppKey;
    Ref<AppInfoList> m_appInfoList;
    AppLinkType m_appLinkType{};
    Ref<SwitchAppModalController> m_switchAppModalController;
};

} // namespace Veltrix::Platform::CrossGameSocial
