#pragma once

#include "characters/api/loadout/ICharacterLoadoutService.h"
#include "core/rpc/repositories/RPCRepository.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

/// Has the server bring the loadouts up to date now and then; they come back with the inventory's delta.
class RefreshCharacterLoadoutsRPCRepository final : public RPCRepository {
public:
    static void Describe(TypeBuilder<RefreshCharacterLoadoutsRPCRepository>& type)
    {
        type.Inject(&RefreshCharacterLoadoutsRPCRepository::m_loadoutService);
    }

    RPCAction MethodOrAction() const override { return Protos::Method::REFRESH_CHARACTER_LOADOUTS_ACTION; }
    ActionRequestPtr MakeRequest(const RPCContext&) override
    {
        return m_loadoutService->MakeRefreshCharacterLoadoutsRequest();
    }

private:
    Ref<ICharacterLoadoutService> m_loadoutService;
};

} // namespace Tavro
