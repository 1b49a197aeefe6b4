#pragma once

#include "account/api/progression/IProgressionService.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IRPCManager;

/// Sends the level-up requests and hands each reply back as its result.
class VXProgressionService final : public IProgressionService {
public:
    static void Describe(TypeBuilder<VXProgressionService>& type);

    void LevelUp(bool onlyLevelPlayerTracks, Callback<void(const LevelUpResult&)> resultCallback) override;
    void LevelUpTrack(Protos::Player::PlayerProgressionTrackType trackType,
                      Callback<void(const LevelUpTrackResult&)> resultCallback) override;

private:
    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
