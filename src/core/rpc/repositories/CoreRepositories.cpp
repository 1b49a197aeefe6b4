#include "core/api/config/settings/IGlobalSettingsService.h"
#include "core/api/config/templates/IGameMasterTemplateService.h"
#include "core/api/rpc/ITimeService.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/PlatformGameAction.h"
#include "protocol/sample/PlayerRpc.h"

namespace Tavro {

// Only content names these, so they need no header.

/// Keeps the global settings fresh.
class GetGlobalSettingsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetGlobalSettingsRPCRepository>& type)
    {
        type.Inject(&GetGlobalSettingsRPCRepository::m_settingsService);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::DOWNLOAD_SETTINGS; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_settingsService->MakeDownloadSettingsRequest();
    }

private:
    Ref<IGlobalSettingsService> m_settingsService;
};

/// Keeps the estimate of the server's time from drifting.
class GetServerTimeRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetServerTimeRPCRepository>& type)
    {
        type.Inject(&GetServerTimeRPCRepository::m_timeService);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_SERVER_TIME; }
    ActionRequestPtr MakeRequest(const RPCContext&) override { return m_timeService->MakeRequest(); }

private:
    Ref<ITimeService> m_timeService;
};

/// Starts a download of the live templates from their first page.
class GetGameMasterTemplatesRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetGameMasterTemplatesRPCRepository>& type)
    {
        type.Inject(&GetGameMasterTemplatesRPCRepository::m_templateService);
    }

    RPCAction MethodOrAction() const override
    {
        return Veltrix::Platform::Protos::PlatformClientAction::DOWNLOAD_GAME_MASTER_TEMPLATES;
    }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_templateService->MakeDownloadGMTsRequest(0, 0, {});
    }

private:
    Ref<IGameMasterTemplateService> m_templateService;
};

/// Has the server take a snapshot of the player. The reply is not read.
class SavePlayerSnapshotRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<SavePlayerSnapshotRPCRepository>& type) { type.NoMembers(); }

    static constexpr auto METHOD = Protos::Method::SAVE_PLAYER_SNAPSHOT;

    RPCAction MethodOrAction() const override { return METHOD; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_rpcManager->CreateActionRequest<METHOD>({}, nullptr);
    }
};

} // namespace Tavro
