#pragma once

#include "combat/api/playback/CombatAnimationID.h"
#include "di/Factory.h"
#include "engine/animation/Timeline.h"
#include "engine/scene/Component.h"

namespace Engine {
class CameraBlender;
class TimelinePlayer;
} // namespace Engine

namespace Tavro {

class Combatant;
class CombatantTinkrel;

/// Hears the moments that a cut-scene's event clips mark.
class ICombatActionEventListener : public virtual Object {
public:
    virtual void OnActionEvent(CombatantActionEventType eventType) = 0;
};

/// Binds a new cut-scene to the objects of the container that processes it, and mutes the other side's tracks.
class CombatTimelineProcessor final : public virtual Object {
public:
    static void Describe(TypeBuilder<CombatTimelineProcessor>& type);

    CombatTimelineProcessor(std::string npcGroupName, std::string playerGroupName)
        : m_npcGroupName(std::move(npcGroupName))
        , m_playerGroupName(std::move(playerGroupName))
    {
    }

    void Process(const Ref<Engine::TimelinePlayer>& player) const;

private:
    std::string m_npcGroupName;
    std::string m_playerGroupName;
    Ref<Engine::CameraBlender> m_brain;
    Ref<CombatantTinkrel> m_tinkrel;
    Ref<Combatant> m_combatant;
};

/// Makes a cut-scene from its template under a parent, injected and processed.
class TimelineFactory : public IFactory<Ref<Engine::TimelinePlayer>(Ref<Engine::TimelinePlayer>, Ref<Transform>)> {};

class TimelineFactoryImpl final : public TimelineFactory {
public:
    static void Describe(TypeBuilder<TimelineFactoryImpl>& type);

    Ref<Engine::TimelinePlayer> Create(Ref<Engine::TimelinePlayer> prefab, Ref<Transform> parent) override;

private:
    Ref<Container> m_container;
    Ref<CombatTimelineProcessor> m_processor;
};

/// Beside a cut-scene that is part of an authored object: processes it when the object wakes.
class DynamicTimelineBinding final : public Component {
public:
    static void Describe(TypeBuilder<DynamicTimelineBinding>& type);

private:
    void OnAwake() override;

    Ref<CombatTimelineProcessor> m_processor;
};

/// A point of a cut-scene that tells its listener of a moment.
class CombatActionEventAsset final : public Engine::ClipAsset {
public:
    static void Describe(TypeBuilder<CombatActionEventAsset>& type);

    void Initialize(Ref<ICombatActionEventListener> listener) { m_eventListener = std::move(listener); }
    const Ref<ICombatActionEventListener>& Listener() const { return m_eventListener; }
    std::unique_ptr<Engine::ClipBehaviour> CreateBehaviour() override;
    double DefaultDuration() const override { return 0.001; }

private:
    CombatantActionEventType m_eventType{};
    Ref<ICombatActionEventListener> m_eventListener;
};

class CombatActionEventPlayableBehavior final : public Engine::ClipBehaviour {
public:
    void Initialize(Ref<ICombatActionEventListener> listener, CombatantActionEventType eventType);
    void OnClipStart(Engine::TimelinePlayer& player, double duration) override;

private:
    Ref<ICombatActionEventListener> m_listener;
    CombatantActionEventType m_eventType{};
};

/// The companion's event clips: they tell the companion that the track is bound to.
class TinkrelCombatActionTrack final : public Engine::TimelineTrack {
public:
    static void Describe(TypeBuilder<TinkrelCombatActionTrack>& type);

    const Type* TargetType() const override;
    void OnBuild(Engine::TimelinePlayer& player) override;
};

/// A track kind without behaviour of its own, for authors.
class InputControlTrack final : public Engine::TimelineTrack {
public:
    static void Describe(TypeBuilder<InputControlTrack>& type);
};

} // namespace Tavro
