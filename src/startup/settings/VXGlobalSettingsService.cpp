/*
 * Downloads the global settings and spreads them over one holder per section. A request carries
 * the hash of the last settings applied; the reply is parsed, each section present updates its
 * holder, and signals announce some of the changes. The hash moves on only after that, so a failed
 * reply leaves the next request asking from the same point.
 */
#include "startup/settings/VXGlobalSettingsService.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/rpc/IRPCManager.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/SettingsAction.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void VXGlobalSettingsService::Describe(TypeBuilder<VXGlobalSettingsService>& type)
{
    type.Inject(&VXGlobalSettingsService::m_rpcManager)
        .Inject(&VXGlobalSettingsService::m_signalBus)
        .Inject(&VXGlobalSettingsService::m_gameFeatureGateSettings);
}

void VXGlobalSettingsService::RequestGlobalSettingsUpdate(Callback<> onComplete)
{
    m_rpcManager->Send(MakeRequest(std::move(onComplete)));
}

// Hands the request back unsent, for the caller to send. It carries the hash held now, not the one
// held when it is sent.
ActionRequestPtr VXGlobalSettingsService::MakeDownloadSettingsRequest()
{
    return MakeRequest(nullptr);
}

ActionRequestPtr VXGlobalSettingsService::MakeRequest(Callback<> onComplete)
{
    const Veltrix::Platform::Protos::DownloadSettingsActionProto request{.Sha1 = m_curSettingsHash};
    const auto onReply = [this, onComplete](const Response& response) {
        // The completion call stands outside the guarded part and also runs after an error reply,
        // so it means that the request has ended, not that settings arrived.
        Guarded([&] { HandleSettingsResponse(response); });
        onComplete();
    };
    return m_rpcManager->CreateActionRequest<Protos::Method::DOWNLOAD_SETTINGS>(request, {this, onReply});
}

void VXGlobalSettingsService::HandleSettingsResponse(const Response& response)
{
    if (!response.Error.empty()) {
        LogError("Received error when requesting global settings: '{}'", response.Error);
        return;
    }
    Apply(Protos::Settings::GlobalSettingsProto::Parse(response.Values));
    // Only now: the server does not resend settings whose hash we claim to hold.
    m_curSettingsHash = response.Sha1;
}

void VXGlobalSettingsService::Apply(const Protos::Settings::GlobalSettingsProto& settings)
{
    // Returns whether the section was present, not whether its values changed. An absent section
    // keeps its earlier values and fires nothing.
    const auto update = [](auto& holder, const auto& section) {
        if (section)
            holder.Update(*section);
        return static_cast<bool>(section);
    };

    if (update(m_mapSettings, settings.MapGlobalSettings))
        m_signalBus->Fire(GlobalMapSettingsDidUpdateSignal{m_mapSettings});
    if (update(m_socialSettings, settings.SocialGlobalSettings))
        m_signalBus->Fire(GlobalSocialSettingsDidUpdateSignal{m_socialSettings});
    if (update(m_tinkrelSettings, settings.TinkrelGlobalSettings))
        m_signalBus->Fire(GlobalTinkrelSettingsDidUpdateSignal{m_tinkrelSettings});
    if (update(m_stringBundleSettings, settings.StringBundleGlobalSettings))
        m_signalBus->Fire(GlobalStringBundleSettingsDidUpdateSignal{m_stringBundleSettings});

    // The gates must be updated before the Tollak check below, which reads them.
    update(*m_gameFeatureGateSettings, settings.PlayerGameFeatureGateSettings);
    if (settings.GlobalFeatureGateSettings)
        m_gameFeatureGateSettings->UpdateFlags(*settings.GlobalFeatureGateSettings);

    update(m_termsOfUseSettings, settings.TermsOfUseGlobalSettings);
    update(m_privacyPolicySettings, settings.PrivacyPolicySettings);
    update(m_minimumClientVersion, settings.MinimumClientVersionSettings);
    if (settings.FtueVersionGlobalSettings)
        m_ftueVersionSettings.SetVersions(*settings.FtueVersionGlobalSettings);
    // The update runs before the gate is tested. With Tollak disabled, a reply holding that
    // section still refreshes the holder, but no signal fires.
    if (update(m_tollakSettings, settings.TollakSettings) && !m_gameFeatureGateSettings->IsTollakDisabled())
        m_signalBus->Fire(GlobalTollakSettingsDidUpdateSignal{m_tollakSettings});
    update(m_beaconSettings, settings.BeaconSettings);
    update(m_connectivityMonitorSettings, settings.ConnectivitySettings);
}

} // namespace Tavro
