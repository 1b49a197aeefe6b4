#pragma once

#include "companions/api/ITinkrelService.h"

namespace Tavro {

class IRPCManager;

/// Sends the companion requests and hands each reply to its caller, converted; it keeps no state of its own.
class VXTinkrelService final : public ITinkrelService {
public:
    static void Describe(TypeBuilder<VXTinkrelService>& type);

    void ChangeFavoriteStatusOnTinkrel(int64_t id, bool favorite, Callback<void(bool)> callback) override;
    void NicknameTinkrel(int64_t id, const std::string& nickname, Callback<void(bool)> callback) override;
    void RecycleTinkrel(int64_t id, Callback<void(RecycleTinkrelStatus)> callback) override;
    void
    LevelUpTinkrel(Corvane::SharedProtos::Tinkrel::TinkrelV3Type type,
                   Callback<void(const Corvane::SharedProtos::Tinkrel::LevelUpTinkrelOutProto&)> callback) override;

    /// The caller's view of a recycle reply's status.
    static RecycleTinkrelStatus ToRecycleStatus(int32_t status);

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
