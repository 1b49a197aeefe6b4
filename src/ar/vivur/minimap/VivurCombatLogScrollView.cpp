/*
 * Turns the fight's signals into rich-text lines at the foot of a scroll view. Each OnSignalFired
 * builds its text and hands it to AddLogEntry, which makes a text view from the prefab, drops the
 * oldest line once the limit is reached and scrolls down. Server log entries first pass through
 * GetLogText, which picks a sentence by action type and returns an empty string for an entry that
 * leaves no line. OnAwake must have found the scroll rect before a message can appear.
 */
#include "ar/vivur/minimap/VivurCombatLogScrollView.h"

#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/localization/ILocalizationManager.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/widgets/ScrollRect.h"
#include "ui/kit/UITextView.h"

#include <fmt/format.h>

namespace Tavro {

namespace {

using Protos::Vivur::VivurCombatAction;
using Protos::Vivur::VivurCombatState;
using TargetType = VivurCombatTarget::TargetType;

// The listed states get short fixed names; another value falls back to EnumName, so the log line
// still has something to show.
std::string StateName(VivurCombatState state)
{
    switch (state) {
    case VivurCombatState::VIVUR_COMBAT_STATE_WAITING:
        return "Waiting";
    case VivurCombatState::VIVUR_COMBAT_STATE_ACTIVE:
        return "Active";
    case VivurCombatState::VIVUR_COMBAT_STATE_END:
        return "End";
    default:
        return EnumName(state);
    }
}

} // namespace

void VivurCombatLogScrollView::Describe(TypeBuilder<VivurCombatLogScrollView>& type)
{
    using Self = VivurCombatLogScrollView;
    // The line prefab is the one member registered without Optional, and AddLogEntry instantiates
    // it without a check of its own. The two injected managers may be absent, so their users test
    // them for null first.
    type.Field<&Self::m_logTextViewPrefab>()
        .Field<&Self::m_playerColors>(Optional)
        .Field<&Self::m_enemyColor>(Optional)
        .Field<&Self::m_maxLogCount>(Optional)
        .Inject(&Self::m_combinerCombatManager, Optional)
        .Inject(&Self::m_localization, Optional);
}

void VivurCombatLogScrollView::OnAwake()
{
    m_scrollRect = GetComponent<Engine::ScrollRect>();
}

void VivurCombatLogScrollView::AddLogEntry(const std::string& message)
{
    // Empty text is how GetLogText says that an entry has no line. Messages that come before
    // OnAwake are dropped too, as there is no content to put them in.
    if (message.empty() || !m_scrollRect)
        return;
    const Ref<Nerin::UITextView> line =
        Engine::Instantiate(m_logTextViewPrefab, Ref<Transform>(&m_scrollRect->Content().GetTransform()));
    line->SetText(message);
    m_logTextViews.push_back(line);
    // The limit itself is not kept: at most one line fewer stays.
    if (static_cast<int32_t>(m_logTextViews.size()) >= m_maxLogCount) {
        // The reference points into the deque, so the scene object has to be destroyed before
        // pop_front removes the element. One removal is enough, since each call adds just one
        // line.
        if (const Ref<Nerin::UITextView>& oldest = m_logTextViews.front())
            Engine::Destroy(oldest->GetSceneObject());
        m_logTextViews.pop_front();
    }
    // Position 0 is the bottom, so the view jumps to the newest line on each entry, even if the
    // reader had scrolled up.
    m_scrollRect->SetNormalizedPosition(Axis::Vertical, 0);
}

void VivurCombatLogScrollView::AddLogEntry(const VivurCombatLogEntry& logEntry)
{
    AddLogEntry(GetLogText(logEntry));
}

std::vector<std::string> VivurCombatLogScrollView::Lines() const
{
    std::vector<std::string> lines;
    for (const Ref<Nerin::UITextView>& line : m_logTextViews) {
        // Null references are skipped, so the result can be shorter than the deque.
        if (line)
            lines.push_back(line->GetText());
    }
    return lines;
}

Color VivurCombatLogScrollView::GetPlayerColor(const IVivurCombatSessionPlayer* player) const
{
    if (!player)
        return Color::White();
    // A human player without a configured palette falls through to the enemy colour, which also
    // avoids a remainder by zero below.
    if (player->IsHuman() && !m_playerColors.empty()) {
        const auto count = static_cast<int32_t>(m_playerColors.size());
        // Wraps the index around the palette. With 4 colours, index 5 gives 1. Index -1 gives -1 %
        // 4 = -1, then -1 + 4 = 3, so a negative index still lands inside the vector.
        return m_playerColors[static_cast<size_t>(((player->PlayerIndex() % count) + count) % count)];
    }
    return m_enemyColor;
}

std::string VivurCombatLogScrollView::GetPlayerDisplayName(const IVivurCombatSessionPlayer* player,
                                                           const std::string& fallbackName) const
{
    std::string name = fallbackName;
    if (player) {
        name = player->Codename();
        // Without a localization manager the untranslated codename is shown.
        if (m_localization)
            name = m_localization->Translate(name);
    }
    return fmt::format("<b><color=#{}>{}</color></b>", GetPlayerColor(player).ToHex(false), name);
}

std::string VivurCombatLogScrollView::GetLogText(const VivurCombatLogEntry& logEntry) const
{
    // The server may log an index that names nobody in the session; such an entry is written with its index.
    const std::string actor =
        GetPlayerDisplayName(logEntry.Player.get(), fmt::format("Player {}", logEntry.PlayerIndex()));
    // The log index leads each line: entry 12 by an unresolved player 3 reads "12: Player 3
    // joined", with the name in bold white.
    const std::string prefix = fmt::format("{0}: {1}", logEntry.LogIndex(), actor);
    const VivurCombatPlayerAction& action = logEntry.Action;
    switch (action.Type) {
    case VivurCombatAction::VIVUR_COMBAT_ACTION_JOIN:
        return prefix + " joined";
    case VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK: {
        // An attack logged for a player who is already dead, or one without attack details, makes
        // no line. An entry with no resolved player passes the first test and is still written.
        if ((logEntry.Player && !logEntry.Player->Character().IsAlive()) || !action.AttackInfo)
            return {};
        const VivurCombatTarget& target = action.AttackInfo->Target;
        switch (target.Type) {
        case TargetType::Player:
        case TargetType::Vivur: {
            // A target without an index becomes -1. If the session cannot resolve it, or there is
            // no session, the line ends in the bare number, as in "attacked Player -1".
            const int32_t index = target.PlayerIndex.value_or(-1);
            const CombinerCombatSession* session =
                m_combinerCombatManager ? m_combinerCombatManager->Session() : nullptr;
            if (const auto targetPlayer = session ? session->TryGetPlayer(index) : nullptr)
                return prefix + " attacked " + GetPlayerDisplayName(targetPlayer.get());
            return fmt::format("{0} attacked Player {1}", prefix, index);
        }
        case TargetType::AllPlayers:
            return prefix + " attacked all players";
        case TargetType::Projectile:
            if (target.TargetProjectile)
                return prefix + " attacked the projectile `" + target.TargetProjectile->ObjectID + "`";
            return prefix + " attacked an unknown projectile";
        default:
            return prefix + " attacked";
        }
    }
    case VivurCombatAction::VIVUR_COMBAT_ACTION_LEAVE:
        return prefix + " left";
    case VivurCombatAction::VIVUR_COMBAT_ACTION_SHIELD:
        return prefix + " activated shield.";
    case VivurCombatAction::VIVUR_COMBAT_ACTION_ATTACK_OUT_OF_BOUNDS:
        return prefix + " verifying out of bounds.";
    case VivurCombatAction::VIVUR_COMBAT_ACTION_COLLECT_AMMO_PICKUP:
        return prefix + " collected ammo pickup `"
               + (action.CollectAmmoInfo ? action.CollectAmmoInfo->TargetAmmoPickup.ObjectID : "missing ID") + "`";
    default:
        return fmt::format("{}: Not Implemented: Action Type Value {}.", prefix, static_cast<int32_t>(action.Type));
    }
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatSessionDidStartSignal& signal)
{
    AddLogEntry(fmt::format("<color=#b4acb4ff>Joined vivur combat</color> <color=#00ffff>{}</color>",
                            signal.Session ? signal.Session->CombatID() : ""));
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatStateDidChangeSignal& signal)
{
    AddLogEntry(fmt::format("<color=#b4acb4ff>Combat state changed to</color> <color=#ff80edff><b>{}</b></color>",
                            StateName(signal.State)));
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatSessionDidLogSignal& signal)
{
    // Entries are added one by one in the signal's order, so one that yields no text is skipped
    // without holding back the rest.
    for (const VivurCombatLogEntry& entry : signal.CombatLog)
        AddLogEntry(entry);
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatPlayerCharacterDidDieSignal& signal)
{
    AddLogEntry(GetPlayerDisplayName(signal.Player.get()) + " was defeated.");
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatPlayersDidLoseSignal&)
{
    AddLogEntry(" -- Players <b>lost</b> --");
}

void VivurCombatLogScrollView::OnSignalFired(const VivurCombatPlayersDidWinSignal&)
{
    AddLogEntry(" -- Players <b>won</b> --");
}

} // namespace Tavro
