#pragma once

#include "core/api/permissions/IPermissionsManager.h"
#include "di/Lifecycle.h"

#include <deque>
#include <optional>

namespace Tavro {

class SignalBus;
class UIWindow;

/// How a permission is explained to the player. The texts are string ids.
struct PermissionModalInfo {
    static void Describe(TypeBuilder<PermissionModalInfo>& type);

    Tavro::Permission Permission{};
    std::string TitleID;
    std::string DescriptionID;
    bool IsRequired = false; ///< It is asked for again until it is granted or refused for good.
    std::string RequiredTitleID;
    std::string RequiredDescriptionID;
};

/// Works off the game's permission requests one at a time, each with its explanation before the system's dialog.
class PermissionsManager final : public ITickable, public IPermissionsManager {
public:
    static void Describe(TypeBuilder<PermissionsManager>& type);

    bool IsAuthorized(Permission permission) const override { return m_permissionsProvider->IsAuthorized(permission); }
    /// Only queues the request.
    void RequestPermission(Permission permission, PermissionCallback onRequestFinished) override;
    /// Calls back at once if the permission is there.
    void RequestPermissionIfNeeded(Permission permission, Callback<> onPermissionGranted,
                                   Callback<> onPermissionDenied);

    void Tick() override;

private:
    struct PermissionRequest {
        Tavro::Permission Permission;
        PermissionCallback OnRequestFinished;
    };

    const PermissionModalInfo* ActiveModalInfo() const;
    void ExplainThenAsk();
    void AskProvider();
    void OnProviderResult(PermissionStatus status);
    void ShowModal(const std::string& titleID, const std::string& descriptionID, Callback<> onConfirm);
    void OnModalClosed();
    void Finish(PermissionStatus status);

    Ref<IPermissionsProvider> m_permissionsProvider;
    Ref<UIWindow> m_uiWindow; ///< None where the game has no screens; requests then go without explanations.
    Ref<SignalBus> m_signalBus;
    std::vector<PermissionModalInfo> m_permissionModalInfo;
    std::deque<PermissionRequest> m_permissionRequests;
    std::optional<PermissionRequest> m_activeRequest;
    Ref<Object> m_modal;
    Callback<> m_afterModal;
};

} // namespace Tavro
