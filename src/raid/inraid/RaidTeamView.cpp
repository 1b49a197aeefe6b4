/*
 * Keeps one stats panel for a remote player, keyed by codename, and routes the fight's signals to
 * those panels. A players update brings the map in line with the session, and the start of a new
 * session empties it. Log and emote signals look up the sender's panel and are passed over when
 * there is none. The column starts hidden and fades when a players update takes the map from empty
 * to filled or back.
 */
#include "raid/inraid/RaidTeamView.h"

#include "combat/api/combatants/ICombatant.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/api/session/ICombatSessionManager.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "raid/inraid/RemotePlayerActionView.h"
#include "robots/models/CharacterModel.h"
#include "ui/screens/UIViewFactory.h"

namespace Tavro {

using Self = RaidTeamView;
using Protos::CombatV2::CombatActionV2;

void RaidTeamView::Describe(TypeBuilder<RaidTeamView>& type)
{
    type.Field<&Self::m_playerStatsViewsRoot>()
        .Field<&Self::m_remoteActionPrefab>(Optional)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_container)
        .Inject(&Self::m_sessionManager)
        // A fight's scene binds it; without one there is no enemy to aim the others' moves at.
        .Inject(&Self::m_combatantsManager, Optional);
}

void RaidTeamView::OnAwake()
{
    SetHidden(true);
    Nerin::UIView::OnAwake();
}

void RaidTeamView::OnStart()
{
    Nerin::UIView::OnStart();
    // The session may already hold players when the view starts, so the first fill does not wait
    // for a signal.
    UpdatePlayerStatsViews();
}

// Panels of the previous session are dropped without a fade. The map is then empty, so the next
// update that adds a player counts 0 before it and fades the column in.
void RaidTeamView::OnSignalFired(const CombatSessionDidStartSignal&)
{
    for (const auto& [codename, view] : m_playerStatsViews)
        if (view)
            Destroy(Ref<Object>(&view->GetSceneObject()));
    m_playerStatsViews.clear();
}

void RaidTeamView::OnSignalFired(const CombatSessionPlayersDidUpdateSignal&)
{
    UpdatePlayerStatsViews();
}

// Marks the codenames shown now, unmarks those the session still has, and removes the rest. With A
// and B shown and B and C in the session, A and B are marked, B is unmarked and refreshed, C gets
// a new panel, and A is destroyed.
void RaidTeamView::UpdatePlayerStatsViews()
{
    const Ref<ICombatSession> session = m_sessionManager->Session();
    // Without a session the panels stay as they are.
    if (!session)
        return;
    const size_t before = m_playerStatsViews.size();
    for (const auto& [codename, view] : m_playerStatsViews)
        m_tempPlayersToRemove.insert(codename);
    for (const auto& [codename, player] : session->RemotePlayers()) {
        Ref<RaidPlayerStatsView> view;
        if (const Ref<RaidPlayerStatsView>* shown = m_playerStatsViews.TryGet(codename)) {
            view = *shown;
        } else {
            view = m_viewFactory->Create<RaidPlayerStatsView>(m_playerStatsViewsRoot);
            // A panel that could not be made is not stored, so the next update tries again for
            // that player.
            if (!view)
                continue;
            m_playerStatsViews[codename] = view;
        }
        view->Set(player);
        m_tempPlayersToRemove.erase(codename);
    }
    // Removal waits until the loops are done, because RemovePlayer erases from the map that the
    // marking loop walks.
    for (const std::string& codename : m_tempPlayersToRemove)
        RemovePlayer(codename);
    m_tempPlayersToRemove.clear();

    // Only a change between empty and filled fades the column; going from two players to three
    // leaves it alone.
    if (before > 0 && m_playerStatsViews.empty() && !Hidden())
        FadeOut(DEFAULT_FADE_SECONDS);
    else if (before == 0 && !m_playerStatsViews.empty())
        FadeIn(DEFAULT_FADE_SECONDS);
}

bool RaidTeamView::RemovePlayer(const std::string& codename)
{
    const auto found = m_playerStatsViews.find(codename);
    if (found == m_playerStatsViews.end())
        return false;
    // The whole scene object goes, not just the view component, and the map entry must follow so
    // that later lookups do not find a destroyed panel.
    if (found->second)
        Destroy(Ref<Object>(&found->second->GetSceneObject()));
    m_playerStatsViews.erase(found);
    return true;
}

// A leave entry removes the panel at once instead of waiting for the next players update.
void RaidTeamView::OnSignalFired(const CombatSessionDidLogSignal& signal)
{
    for (const CombatSessionLog& log : signal.SharedLogs) {
        if (log.Action == CombatActionV2::COMBAT_ACTION_USE_CARD
            || log.Action == CombatActionV2::COMBAT_ACTION_USE_ULTIMATE_ABILITY)
            PlayRemoteAction(log);
        else if (log.Action == CombatActionV2::COMBAT_ACTION_LEAVE_COMBAT)
            RemovePlayer(log.Player.Codename);
    }
}

void RaidTeamView::PlayRemoteAction(const CombatSessionLog& log)
{
    // Only a loss of the opponent's health is shown: a delta of -12 goes on, while 0, a gain or an
    // entry without metadata stops here.
    if (!log.SharedLogMetadata || log.SharedLogMetadata->OpponentHealthDelta >= 0 || !m_remoteActionPrefab)
        return;
    const Ref<RaidPlayerStatsView>* view = m_playerStatsViews.TryGet(log.Player.Codename);
    Ref<ICombatant> npc;
    if (!view || !*view || !m_combatantsManager || !m_combatantsManager->TryGetCombatant(true, npc) || !npc)
        return;
    // Without a model to aim at, no effect is made, so that none is left standing.
    Ref<Engine::Transform> target;
    if (const Ref<CharacterModel>& model = npc->Model()) {
        // The chest is preferred; a model without that bone is aimed at through the combatant's
        // own transform.
        if (!model->TryGetBoneTransform(CharacterBone::BoneType::Chest, target))
            target = Ref<Engine::Transform>(&npc->Transform());
    }
    if (!target)
        return;
    // Made through the scene's container, the view finds the fight's camera to aim through.
    const Ref<RemotePlayerActionViewBase> effect =
        m_container->Instantiate(m_remoteActionPrefab, Ref<Engine::Transform>(&(*view)->GetTransform()));
    if (!effect)
        return;
    // The effect was made under the sender's panel, so its flight begins there.
    effect->AnimateTo(target);
}

void RaidTeamView::OnSignalFired(const CombatEmoteLogDidUpdateSignal& signal)
{
    for (const EmoteLogEntry& entry : signal.EmoteLog)
        if (const Ref<RaidPlayerStatsView>* view = m_playerStatsViews.TryGet(entry.SenderCodename()); view && *view)
            (*view)->ShowEmote(entry.Emote());
}

} // namespace Tavro
