/*
 * Ties cut-scene timelines to the objects of one container and carries their event clips to a
 * listener. A timeline reaches CombatTimelineProcessor from TimelineFactoryImpl right after it is
 * instantiated, or from DynamicTimelineBinding when its object wakes. The processor sets the track
 * bindings, TinkrelCombatActionTrack turns its binding into the listener of its clip assets during
 * the build, and each asset hands that listener to the behaviour it creates. The order therefore
 * matters: process, build, then create behaviours.
 */
#include "combat/scene/CombatTimelines.h"

#include "combat/combatants/Combatant.h"
#include "combat/combatants/CombatantTinkrel.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void CombatTimelineProcessor::Describe(TypeBuilder<CombatTimelineProcessor>& type)
{
    type.Inject(&CombatTimelineProcessor::m_brain, Optional)
        .Inject(&CombatTimelineProcessor::m_tinkrel, Optional)
        .Inject(&CombatTimelineProcessor::m_combatant, Optional);
}

void CombatTimelineProcessor::Process(const Ref<Engine::TimelinePlayer>& player) const
{
    if (!player)
        return;
    const std::vector<Ref<Engine::TimelineTrack>> tracks = player->Tracks();
    for (const Ref<Engine::TimelineTrack>& track : tracks) {
        const Type* target = track->TargetType();
        if (!target)
            continue;
        // Types are compared by identity, so a track that targets a base or derived class is left
        // alone. A missing camera blender or companion keeps the track's existing binding.
        if (target == &TypeOf<Engine::CameraBlender>() && m_brain)
            track->binding = m_brain;
        else if (target == &TypeOf<CombatantTinkrel>() && m_tinkrel)
            track->binding = m_tinkrel;
    }
    // Without a combatant neither side can be chosen, so the mute flags stay as authored.
    if (!m_combatant)
        return;
    const bool isNPC = m_combatant->Player().IsNpc;
    for (const Ref<Engine::TimelineTrack>& track : tracks) {
        // For an NPC the NPC-named tracks play and the player-named ones are muted; for a player
        // it is the reverse. Tracks with other names are not touched.
        if (track->name == m_npcGroupName)
            track->isMuted = !isNPC;
        else if (track->name == m_playerGroupName)
            track->isMuted = isNPC;
    }
}

void TimelineFactoryImpl::Describe(TypeBuilder<TimelineFactoryImpl>& type)
{
    type.Inject(&TimelineFactoryImpl::m_container).Inject(&TimelineFactoryImpl::m_processor);
}

Ref<Engine::TimelinePlayer> TimelineFactoryImpl::Create(Ref<Engine::TimelinePlayer> prefab, Ref<Transform> parent)
{
    if (!prefab)
        return nullptr;
    const Ref<Engine::TimelinePlayer> player = m_container->Instantiate(prefab, parent);
    m_processor->Process(player);
    return player;
}

void DynamicTimelineBinding::Describe(TypeBuilder<DynamicTimelineBinding>& type)
{
    type.Inject(&DynamicTimelineBinding::m_processor, Optional);
}

void DynamicTimelineBinding::OnAwake()
{
    if (m_processor)
        m_processor->Process(GetComponent<Engine::TimelinePlayer>());
}

void CombatActionEventAsset::Describe(TypeBuilder<CombatActionEventAsset>& type)
{
    type.Field<&CombatActionEventAsset::m_eventType>();
}

std::unique_ptr<Engine::ClipBehaviour> CombatActionEventAsset::CreateBehaviour()
{
    auto behaviour = std::make_unique<CombatActionEventPlayableBehavior>();
    // The behaviour keeps its own reference to the listener, so a later Initialize on the asset
    // does not reach it.
    behaviour->Initialize(m_eventListener, m_eventType);
    return behaviour;
}

void CombatActionEventPlayableBehavior::Initialize(Ref<ICombatActionEventListener> listener,
                                                   CombatantActionEventType eventType)
{
    m_listener = std::move(listener);
    m_eventType = eventType;
}

void CombatActionEventPlayableBehavior::OnClipStart(Engine::TimelinePlayer&, double)
{
    if (m_listener)
        m_listener->OnActionEvent(m_eventType);
}

void TinkrelCombatActionTrack::Describe(TypeBuilder<TinkrelCombatActionTrack>& type)
{
    type.NoMembers();
}

const Type* TinkrelCombatActionTrack::TargetType() const
{
    return &TypeOf<CombatantTinkrel>();
}

void TinkrelCombatActionTrack::OnBuild(Engine::TimelinePlayer&)
{
    // An unbound track gives its clips a null listener, which also clears one set by an earlier
    // build; the behaviour then stays silent.
    const Ref<CombatantTinkrel> tinkrel = binding ? binding.As<CombatantTinkrel>() : nullptr;
    for (TimelineClip& clip : clips) {
        if (auto* event = dynamic_cast<CombatActionEventAsset*>(clip.asset.get()))
            event->Initialize(tinkrel ? Ref<ICombatActionEventListener>(tinkrel) : nullptr);
    }
}

void InputControlTrack::Describe(TypeBuilder<InputControlTrack>& type)
{
    type.NoMembers();
}

} // namespace Tavro
