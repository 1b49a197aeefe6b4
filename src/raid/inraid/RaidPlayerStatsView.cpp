/*
 * Fills one remote player's panel from the fight's player data and plays that player's emotes on
 * it. Set writes name, health and portrait together, with the portrait taken from the current
 * lobby because it looks the player up there by codename. An emote runs as its own routine: it
 * waits for the sprite, takes a bubble from the pool, and gives the bubble back once its animation
 * is over.
 */
#include "raid/inraid/RaidPlayerStatsView.h"

#include "combat/api/core/CombatPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/emote/Emote.h"
#include "protocol/player/Avatar.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/LobbyPlayer.h"

#include <cmath>

namespace Tavro {

using Self = RaidPlayerStatsView;

void RaidPlayerStatsView::Describe(TypeBuilder<RaidPlayerStatsView>& type)
{
    type.Field<&Self::m_emoteParentTransform>(Optional)
        .Inject(&Self::m_matchmakingManager)
        // The pool of EmoteUIView::Pool::ID::Standard, which the raid's emote installer binds.
        .Inject(&Self::m_emoteViewPool, Optional, InjectId{"Standard"})
        .Inject(&Self::m_emoteSpriteArchive);
}

void RaidPlayerStatsView::Set(const CombatPlayer& player)
{
    SetName(player.Codename);
    SetHealth(player.Character.Stats.Health, player.Character.Stats.MaxHealth);
    const std::shared_ptr<ILobby> lobby = m_matchmakingManager->CurrentLobby();
    // Name and health are already written here; without a lobby the portrait stays as it was.
    if (!lobby)
        return;
    LobbyPlayer member;
    // A player the lobby does not list gets the default portrait.
    const auto portrait = lobby->TryGetPlayer(player.Codename, member)
                              ? member.Summary.AvatarPortrait
                              : Protos::Player::AvatarPortrait::AVATAR_PORTRAIT_DEFAULT;
    SetPortraitAsync(static_cast<int>(portrait));
}

// With 75 of 100 health the bar is set to ceil(37.5) = 38 of 100; 1 health still gives 1, so
// rounding up keeps a living player's bar above zero.
void RaidPlayerStatsView::SetHealth(int currentHealth, int maxHealth)
{
    // A team-mate's bar shows half their health, rounded up, against their whole maximum.
    PlayerStatsViewBase::SetHealth(static_cast<int>(std::ceil(currentHealth * 0.5)), maxHealth);
}

void RaidPlayerStatsView::ShowEmote(Protos::Emote::EmoteType emote)
{
    ShowEmoteBubble(this, emote);
}

Task<> RaidPlayerStatsView::ShowEmoteBubble(Ref<RaidPlayerStatsView> self, Protos::Emote::EmoteType emote)
{
    const Ref<Sprite> sprite = co_await self->m_emoteSpriteArchive->GetAsync(emote);
    // The panel can be destroyed while the sprite loads, so self is tested after the wait and
    // before its other members are read.
    if (!self || !sprite || !self->m_emoteViewPool)
        co_return;
    const Ref<Engine::Transform> parent =
        self->m_emoteParentTransform ? self->m_emoteParentTransform : Ref<Engine::Transform>(&self->GetTransform());
    const Ref<EmoteUIView> bubble = self->m_emoteViewPool->Spawn(emote, sprite, parent);
    if (!bubble)
        co_return;
    // The callback keeps its own reference to the pool, so handing the bubble back does not read
    // this view's field.
    bubble->TriggerAnimation(EmoteUIView::EmoteAnimationType::Standard,
                             {self.Get(), [pool = self->m_emoteViewPool](Ref<EmoteUIView> view) {
                                  if (pool)
                                      pool->Despawn(std::move(view));
                              }});
}

} // namespace Tavro
