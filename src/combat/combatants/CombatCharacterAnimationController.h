#pragma once

#include "combat/api/combatants/ICombatCharacterAnimationController.h"
#include "combat/playback/CombatAnimationMetdata.h"
#include "core/animation/AnimationControllerBase.h"
#include "di/Installer.h"
#include "engine/base/Guid.h"
#include "signals/ISignalListener.h"

#include <map>

namespace Engine {
class TimelinePlayer;
}

namespace Tavro {

class CharacterModel;
class CombatSessionLog;
class CombatSessionManager;
class CombatantTimelineController;
class EffectController;
class ICombatant;
class ICombatantsManager;
class TimelineFactory;
struct CombatantStatsDidUpdateSignal;

/// The cut-scenes that go with a model's animations by default, for each side.
struct TimelineBinding {
    static void Describe(TypeBuilder<TimelineBinding>& type);

    const std::vector<CombatAnimationID>& IDs() const { return m_ids; }
    const Ref<Engine::TimelinePlayer>& Timeline() const { return m_timeline; }
    bool IsPrefab() const { return m_isPrefab; }

    std::vector<CombatAnimationID> m_ids;
    Ref<Engine::TimelinePlayer> m_timeline;
    bool m_isPrefab = true;
};

struct CombatantTimelineBindings {
    static void Describe(TypeBuilder<CombatantTimelineBindings>& type);

    /// The first of the side's list that lists the id.
    bool TryGetBinding(const CombatAnimationID& id, bool isNPC, const TimelineBinding*& binding) const;

    std::vector<TimelineBinding> m_playerBindings;
    std::vector<TimelineBinding> m_npcBindings;
};

/// The default timeline bindings as an authored asset.
class CombatantTimelineBindingsAsset final : public Asset {
public:
    static void Describe(TypeBuilder<CombatantTimelineBindingsAsset>& type);

    const CombatantTimelineBindings& Bindings() const { return m_bindings; }
    bool TryGetinding(const CombatAnimationID& id, bool isNPC, const TimelineBinding*& binding) const
    {
        return m_bindings.TryGetBinding(id, isNPC, binding);
    }

private:
    CombatantTimelineBindings m_bindings;
};

/// Plays a combat model's animations by id: the card action goes into the animator, the side's cut-scene starts with
/// it, and the animation's moments and effects fire as it reaches them.
class CombatCharacterAnimationController final
    : public AnimationControllerBase<CombatAnimationMetdata, CombatAnimationID>,
      public ICombatCharacterAnimationController,
      public ISignalListener<CombatantStatsDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CombatCharacterAnimationController>& type);

    bool TryTriggerAnimation(const CombatAnimationID& id) override
    {
        return AnimationControllerBase::TryTriggerAnimation(id);
    }
    Event<const CombatAnimationID&>& AnimationFinished() override { return OnAnimationFinishedEvent; }

    void SkipIntro();
    void TriggerReset();
    void DebugSetCharacterHealthParameter(float health);
    void OnSignalFired(const CombatantStatsDidUpdateSignal& signal) override;

    /// (id, moment) as each moment of an animation is reached.
    Event<const CombatAnimationID&, CombatantActionEventType> OnEventTriggered;

protected:
    void OnBeforeAnimationTriggered(const CombatAnimationID& id, const CombatAnimationMetdata& animation) override;
    void OnAnimationTriggered(const CombatAnimationID& id, const CombatAnimationMetdata& animation) override;
    void OnAnimationUpdated(const CombatAnimationID& id, const CombatAnimationMetdata& animation,
                            const AnimationUpdateInfo& info) override;

private:
    Ref<Engine::TimelinePlayer> ChooseTimeline(const CombatAnimationID& id, const CombatAnimationMetdata& animation,
                                               bool isNPC) const;

    std::string m_skipIntroTriggerName = "SkipIntro";
    std::string m_resetTriggerName = "Reset";
    std::string m_healthAnimatorParamName = "Health";
    std::string m_combatDataParamName = "CombatData";
    Ref<SignalBus> m_signalBus;
    Ref<EffectController> m_effectController;
    CombatantTimelineBindings m_defaultBindings; ///< Empty where the scene binds none.
    Ref<CombatantTimelineController> m_timelineController;
    Ref<ICombatant> m_combatant;
    std::optional<Guid> m_playIntroTimelineId;
};

/// Plays cut-scenes on a combat model, and removes each when it stops.
class CombatantTimelineController final : public Component {
public:
    static void Describe(TypeBuilder<CombatantTimelineController>& type);

    /// The empty identifier when nothing was made.
    Guid TriggerTimeline(const Ref<Engine::TimelinePlayer>& timelinePrefab);
    void StopTimeline(const Guid& id);
    size_t PlayingCount() const { return m_timelinesPlaying.size(); }

private:
    void OnStopped(Engine::TimelinePlayer& player);

    Ref<TimelineFactory> m_timelineFactory;
    std::map<Guid, Ref<Engine::TimelinePlayer>> m_timelinesPlaying;
};

/// Makes the other side react to a card as its hit lands: the card's own opponent animation first, else a hit,
/// block or defeat from the receiver's health and armour, at most once a side.
class CombatReactionAnimationHelper final : public virtual Object {
public:
    enum class Target { Player = 1, NPC = 2 };

    static void Describe(TypeBuilder<CombatReactionAnimationHelper>& type);

    void TriggerUseCardCombatantReactions(const CombatSessionLog& log);

private:
    Ref<ICombatantsManager> m_combatantsManager;
    Ref<CombatSessionManager> m_combatSessionManager;
};

/// On every combat model's template: binds its animation controller, its effects, its cut-scenes and a factory.
class CombatCharacterModelInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatCharacterModelInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<CharacterModel> m_model;
};

} // namespace Tavro
