/*
 * Declares what a combat companion is made of: the manager that launches it for a combatant, the
 * companion itself with its factory, and the components that animate it. The manager asks the
 * factory for a companion and either keeps it or plays its timeline once. The companion owns the
 * state of its setup and its end, and the others work through its Model, OnDespawn and Despawn.
 * Reports from the model's animator travel from TinkrelAnimationController to
 * CombatantTinkrelAnimationController, which decides when the companion leaves.
 */
#pragma once

#include "combat/scene/CombatTimelines.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/animation/PlayableAnimationBase.h"
#include "di/Factory.h"
#include "di/Installer.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"

#include <map>

namespace Tavro {

class CharacterModel;
class CombatantTinkrel;
class CombatantTinkrelSlot;
class ICombatant;
class ITinkrelGameMasterTemplates;
class SignalBus;
class TinkrelFactory;
struct AnimationDidBeginSignal;
struct AnimationDidEndSignal;
struct AnimationEventDidTriggerSignal;
struct CombatantTinkrelModelDidSpawnSignal;

/// Launches a combatant's companions from its spawn slot.
class ICombatantTinkrelsManager : public virtual Object {
public:
    using EventCallback = Callback<void(CombatantActionEventType)>;

    /// A companion that stays.
    virtual void ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType) = 0;
    /// A companion for one activation; `onFinished` comes exactly once, also when it cannot start.
    virtual void ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType, Callback<void()> onFinished,
                                 EventCallback onEventTriggered) = 0;
};

/// A companion robot in the combat scene.
class ICombatantTinkrel : public virtual Object {
public:
    /// Empty when no template was found.
    virtual const std::optional<TinkrelTemplate>& Data() const = 0;
    // Null until the setup has loaded the model, and still null afterwards if loading failed.
    virtual const Ref<CharacterModel>& Model() const = 0;
    // Fires once, at the start of the despawn, before the model and the scene object are taken
    // down.
    virtual Event<ICombatantTinkrel&>& OnDespawn() = 0;
    // Only the first completed setup counts: later calls return its model, whatever data and slot
    // they pass. A null slot loads the model without a parent.
    virtual Task<Ref<CharacterModel>> Setup(TinkrelTemplate tinkrelData, Ref<CombatantTinkrelSlot> slot) = 0;
    // May be called repeatedly; calls after the first have no effect.
    virtual void Despawn() = 0;
};

/// Makes a companion from its template under its combatant, and sets it up from the companion templates.
class CombatantTinkrelFactory : public IFactory<Task<Ref<CombatantTinkrel>>(
                                    Protos::Tinkrel::TinkrelV3Type, Ref<ICombatant>, Ref<CombatantTinkrelSlot>)> {};

// Uses the slot with index 0 under the combatant's spawn slot. With no such slot, a lasting
// companion is simply not made, while a single activation still calls its `onFinished`.
class CombatantTinkrelsManager final : public ICombatantTinkrelsManager {
public:
    static void Describe(TypeBuilder<CombatantTinkrelsManager>& type);

    void ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType) override;
    void ActivateTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType, Callback<void()> onFinished,
                         EventCallback onEventTriggered) override;
    // Holds the companions launched without callbacks, in the order their creation finished, so
    // one just requested may not be in it yet.
    const std::vector<Ref<CombatantTinkrel>>& ActivatedTinkrels() const { return m_activatedTinkrels; }

private:
    // Adds the companion to the list if the manager still exists when the creation is done.
    static Task<> Keep(Ref<CombatantTinkrelsManager> self, Task<Ref<CombatantTinkrel>> creation);
    // Starts the timeline when the creation is done, or calls `onFinished` itself if no companion
    // came out of it.
    static Task<> Play(Ref<CombatantTinkrelsManager> self, Task<Ref<CombatantTinkrel>> creation,
                       Callback<void()> onFinished, EventCallback onEventTriggered);

    Ref<ICombatant> m_combatant;
    Ref<CombatantTinkrelFactory> m_tinkrelFactory;
    std::vector<Ref<CombatantTinkrel>> m_activatedTinkrels;
};

// Created by FactoryImpl, which runs Setup when a template exists; StartTimeline needs that setup
// to be over, since it looks for the cut-scene on the loaded model.
class CombatantTinkrel final : public Component, public ICombatantTinkrel, public ICombatActionEventListener {
public:
    using Factory = CombatantTinkrelFactory;
    class FactoryImpl;

    static void Describe(TypeBuilder<CombatantTinkrel>& type);

    const std::optional<TinkrelTemplate>& Data() const override { return m_data; }
    const Ref<CharacterModel>& Model() const override { return m_model; }
    Event<ICombatantTinkrel&>& OnDespawn() override { return m_onDespawn; }
    Task<Ref<CharacterModel>> Setup(TinkrelTemplate tinkrelData, Ref<CombatantTinkrelSlot> slot) override;
    void Despawn() override;
    /// Plays the model's activation cut-scene; without one, calls back at once and stays.
    void StartTimeline(Callback<void()> onFinished, ICombatantTinkrelsManager::EventCallback onEventTriggered);
    // Receives the action events of the cut-scene and passes them to the `onEventTriggered` of the
    // running activation.
    void OnActionEvent(CombatantActionEventType eventType) override;

private:
    // Does the waiting part of Setup. It expects m_data to be filled unless the setup has already
    // completed.
    static Task<Ref<CharacterModel>> Load(Ref<CombatantTinkrel> self, Ref<CombatantTinkrelSlot> slot);

    // Stays empty when the factory found no template, because Setup is then not called.
    std::optional<TinkrelTemplate> m_data;
    Ref<CharacterModel> m_model;
    Ref<SignalBus> m_signalBus;
    Ref<TinkrelFactory> m_tinkrelFactory;
    Event<ICombatantTinkrel&> m_onDespawn;
    // Has a subscriber only from the start of a timeline until it stops.
    Event<CombatantActionEventType> m_onActionEvent;
    // Means that a load has ended, not that it succeeded: m_model can still be null.
    bool m_hasSetup = false;
    // Guards Despawn against running twice, also when it is called from within m_onDespawn.
    bool m_hasDespawned = false;
};

// Instantiates the prefab through the container, so the new companion gets its injections before
// Setup uses the signal bus and the model factory.
class CombatantTinkrel::FactoryImpl final : public CombatantTinkrelFactory {
public:
    static void Describe(TypeBuilder<FactoryImpl>& type);

    Task<Ref<CombatantTinkrel>> Create(Protos::Tinkrel::TinkrelV3Type type, Ref<ICombatant> combatant,
                                       Ref<CombatantTinkrelSlot> slot) override;

private:
    // Holds the factory, the combatant and the slot by Ref for as long as the creation takes.
    static Task<Ref<CombatantTinkrel>> Make(Ref<FactoryImpl> self, Protos::Tinkrel::TinkrelV3Type type,
                                            Ref<ICombatant> combatant, Ref<CombatantTinkrelSlot> slot);

    Ref<Container> m_container;
    // The template that is copied for each companion; it is never set up or played itself.
    Ref<CombatantTinkrel> m_prefab;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
};

// The values are matched by name against the animation names an animator reports, so renaming one
// breaks the despawn that follows Activate.
enum class CombatTinkrelAnimationType : int32_t { None = 0, Activate = 1 };

/// One animation of a companion's model, played on the model's animator.
class CombatantTinkrelAnimation final : public PlayableAnimationBase {
public:
    static void Describe(TypeBuilder<CombatantTinkrelAnimation>& type);

    CombatTinkrelAnimationType AnimationType() const { return m_animationType; }
    // Must be called before the animation is played, since GetAnimator goes through the companion.
    void SetTinkrel(Ref<ICombatantTinkrel> tinkrel) { m_combatantTinkrel = std::move(tinkrel); }

protected:
    // Looks the animator up on the companion's current model at each call instead of keeping it.
    Ref<Animator> GetAnimator() override;

private:
    Ref<ICombatantTinkrel> m_combatantTinkrel;
    CombatTinkrelAnimationType m_animationType{};
};

/// Plays a companion's activation once its model is there, and sends it away when the activation ends.
class CombatantTinkrelAnimationController final : public Component,
                                                  public ISignalListener<CombatantTinkrelModelDidSpawnSignal> {
public:
    static void Describe(TypeBuilder<CombatantTinkrelAnimationController>& type);

    // Fills the animation map from the model's children, then triggers Activate.
    void OnSignalFired(const CombatantTinkrelModelDidSpawnSignal& signal) override;
    void TriggerAnimation(CombatTinkrelAnimationType type);
    void AnimationBegan(const std::string&) {}
    // Despawns the companion when the name parses to Activate. It is the only one of the three
    // reports that has an effect here.
    void AnimationEnded(const std::string& name);
    void AnimationEventTriggered(const std::string&) {}

private:
    Ref<ICombatantTinkrel> m_tinkrel;
    // Empty until the model has spawned; TriggerAnimation does nothing before that.
    std::map<CombatTinkrelAnimationType, Ref<CombatantTinkrelAnimation>> m_animations;
};

/// On a companion's model: passes its animator's reports to the companion's animation controller.
class TinkrelAnimationController final : public Component,
                                         public ISignalListener<AnimationEventDidTriggerSignal>,
                                         public ISignalListener<AnimationDidBeginSignal>,
                                         public ISignalListener<AnimationDidEndSignal> {
public:
    static void Describe(TypeBuilder<TinkrelAnimationController>& type);

    void OnSignalFired(const AnimationEventDidTriggerSignal& signal) override;
    void OnSignalFired(const AnimationDidBeginSignal& signal) override;
    void OnSignalFired(const AnimationDidEndSignal& signal) override;

private:
    // Null where no companion controller is bound, and then reports are ignored.
    Ref<CombatantTinkrelAnimationController> m_combatantTinkrelAnimationController;
};

/// On the companion's template: binds the companion, its animation controller and the factory of companion models.
class CombatantTinkrelInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<CombatantTinkrelInstaller>& type);
    void InstallBindings(Container& container) override;

private:
    Ref<CombatantTinkrel> m_combatantTinkrel;
    Ref<CombatantTinkrelAnimationController> m_tinkrelAnimationController;
};

} // namespace Tavro
