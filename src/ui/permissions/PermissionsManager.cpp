/*
 * Works through queued permission requests, one active at a time. Tick takes the next request and
 * finishes it at once if the permission is already there; otherwise an explanation is shown where
 * one is authored, then the provider is asked, and its answer either finishes the request or, for
 * a required permission, leads to another modal. m_activeRequest stays set through all these
 * steps, and m_afterModal holds the step that follows the open modal. Finish is the single way out
 * and lets a later Tick go on.
 */
#include "ui/permissions/PermissionsManager.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/DeviceSignals.h"
#include "signals/SignalBus.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

void PermissionModalInfo::Describe(TypeBuilder<PermissionModalInfo>& type)
{
    type.Field<&PermissionModalInfo::Permission>()
        .Field<&PermissionModalInfo::TitleID>()
        .Field<&PermissionModalInfo::DescriptionID>()
        .Field<&PermissionModalInfo::IsRequired>()
        .Field<&PermissionModalInfo::RequiredTitleID>()
        .Field<&PermissionModalInfo::RequiredDescriptionID>();
}

void PermissionsManager::Describe(TypeBuilder<PermissionsManager>& type)
{
    type.Inject(&PermissionsManager::m_permissionsProvider)
        .Inject(&PermissionsManager::m_uiWindow, Optional)
        .Inject(&PermissionsManager::m_signalBus)
        .Inject(&PermissionsManager::m_permissionModalInfo, Optional);
}

void PermissionsManager::RequestPermission(Permission permission, PermissionCallback onRequestFinished)
{
    m_permissionRequests.push_back({permission, std::move(onRequestFinished)});
}

void PermissionsManager::RequestPermissionIfNeeded(Permission permission, Callback<> onPermissionGranted,
                                                   Callback<> onPermissionDenied)
{
    if (IsAuthorized(permission)) {
        onPermissionGranted();
        return;
    }
    // Any status other than Authorized counts as denied here. The answer comes from a later Tick
    // at the earliest.
    RequestPermission(permission, Unowned([onPermissionGranted, onPermissionDenied](PermissionStatus status) {
                          (status == PermissionStatus::Authorized ? onPermissionGranted : onPermissionDenied)();
                      }));
}

void PermissionsManager::Tick()
{
    // A hard reset clears the screens; without this, the request and all behind it would wait for ever.
    if (m_afterModal && !m_modal)
        OnModalClosed();
    // ActiveModalInfo, AskProvider and Finish all read m_activeRequest, so a second request must
    // not start before it is cleared.
    if (m_activeRequest || m_permissionRequests.empty())
        return;
    m_activeRequest = std::move(m_permissionRequests.front());
    m_permissionRequests.pop_front();

    // Checked here because an earlier request in the queue may have brought the permission
    // meanwhile.
    if (IsAuthorized(m_activeRequest->Permission))
        Finish(PermissionStatus::Authorized);
    else
        ExplainThenAsk();
}

const PermissionModalInfo* PermissionsManager::ActiveModalInfo() const
{
    // Searched from the back, so of two entries for one permission the later wins.
    const auto found = std::ranges::find(m_permissionModalInfo.rbegin(), m_permissionModalInfo.rend(),
                                         m_activeRequest->Permission, &PermissionModalInfo::Permission);
    return found == m_permissionModalInfo.rend() ? nullptr : &*found;
}

void PermissionsManager::ExplainThenAsk()
{
    if (const PermissionModalInfo* info = ActiveModalInfo())
        ShowModal(info->TitleID, info->DescriptionID, {this, &PermissionsManager::AskProvider});
    else
        AskProvider();
}

void PermissionsManager::AskProvider()
{
    m_permissionsProvider->RequestPermission(m_activeRequest->Permission,
                                             {this, &PermissionsManager::OnProviderResult});
}

void PermissionsManager::OnProviderResult(PermissionStatus status)
{
    const PermissionModalInfo* info = ActiveModalInfo();
    // For a required permission, Unauthorized starts the explanation and the question over; any
    // other refusal shows the required text and then finishes with that status.
    if (status == PermissionStatus::Authorized || !info || !info->IsRequired)
        Finish(status);
    else if (status == PermissionStatus::Unauthorized)
        ExplainThenAsk();
    else
        ShowModal(info->RequiredTitleID, info->RequiredDescriptionID, {this, [this, status] { Finish(status); }});
}

void PermissionsManager::ShowModal(const std::string& titleID, const std::string& descriptionID, Callback<> onConfirm)
{
    // Where there is no window to explain it in, the request goes on as if the player had read it.
    if (!m_uiWindow) {
        onConfirm();
        return;
    }
    const AlertModalViewController::Options options{
        .Title = Localized(titleID),
        .Description = Localized(descriptionID),
        .IsDangerous = true,
        .HideCancelButton = true,
        .Callback = {this, &PermissionsManager::OnModalClosed},
    };
    // Stored before the modal opens, so that OnModalClosed finds it whenever the modal closes.
    m_afterModal = std::move(onConfirm);
    m_modal = m_uiWindow->Present<AlertModalViewController>(true, AlertModalViewController::With(options));
}

void PermissionsManager::OnModalClosed()
{
    // Emptied before the call, because the step may open a further modal and store its own
    // follow-up, and because Tick could otherwise run it a second time.
    std::exchange(m_afterModal, nullptr)();
}

void PermissionsManager::Finish(PermissionStatus status)
{
    // Copied out because the signal is fired after the request is cleared.
    const Permission permission = m_activeRequest->Permission;
    Guarded([&] { m_activeRequest->OnRequestFinished(status); });
    m_activeRequest.reset();
    m_signalBus->Fire(PermissionsDidChangeSignal{permission, status == PermissionStatus::Authorized});
}

} // namespace Tavro
