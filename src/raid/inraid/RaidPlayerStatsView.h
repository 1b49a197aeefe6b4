#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "engine/routine/Task.h"
#include "protocol/emote/EmoteFwd.h"
#include "widgets/emotes/EmoteUIView.h"
#include "widgets/hud/PlayerStatsViewBase.h"

namespace Tavro {

class IMatchmakingManager;
struct CombatPlayer;

/// Another raid player in the fight: name, portrait as the lobby knows it, health bar, and the emotes that player
/// sends.
class RaidPlayerStatsView final : public PlayerStatsViewBase {
public:
    static void Describe(TypeBuilder<RaidPlayerStatsView>& type);

    void Set(const CombatPlayer& player);
    void SetHealth(int currentHealth, int maxHealth) override;
    void ShowEmote(Protos::Emote::EmoteType emote);

private:
    static Task<> ShowEmoteBubble(Ref<RaidPlayerStatsView> self, Protos::Emote::EmoteType emote);

    Ref<Engine::Transform> m_emoteParentTransform;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<EmoteUIView::Pool> m_emoteViewPool;
    Ref<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>> m_emoteSpriteArchive;
};

} // namespace Tavro
