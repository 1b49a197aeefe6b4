#include "account/api/player/IPlayerManager.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

// Only content names these, so they need no header. Their replies go to the player manager.

/// Keeps the player's record fresh.
class GetOrCreatePlayerRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetOrCreatePlayerRPCRepository>& type)
    {
        type.Inject(&GetOrCreatePlayerRPCRepository::m_playerManager);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_OR_CREATE_PLAYER; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_playerManager->CreateGetOrCreatePlayerRequest();
    }

private:
    Ref<IPlayerManager> m_playerManager;
};

/// Keeps the player's portraits fresh.
class GetAvatarPortraitsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<GetAvatarPortraitsRPCRepository>& type)
    {
        type.Inject(&GetAvatarPortraitsRPCRepository::m_playerManager);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::GET_AVATAR_PORTRAITS; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_playerManager->CreateGetAvatarPortraitsRequest();
    }

private:
    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
