#pragma once

#include "core/animation/PlayableAnimationBase.h"
#include "di/Installer.h"
#include "engine/input/FingerGestures.h"
#include "engine/physics/Rigidbody.h"
#include "inventory/api/GeodeInteractionSignals.h"
#include "inventory/api/geodes/IGeodeContext.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <unordered_map>

namespace Engine {
class Animator;
class Camera;
} // namespace Engine

namespace Tavro {

class IGameStateManager;
class IMapRegionGeodesManager;
class SignalBus;
struct OpenGeodeResult;

/// Holds that geode across the switch of scenes.
class GeodeContext final : public IGeodeContext {
public:
    static void Describe(TypeBuilder<GeodeContext>& type);

    const std::optional<MapGeodeData>& GeodeData() const override { return m_geode; }
    void PrepareGeode(std::optional<MapGeodeData> geode) override { m_geode = std::move(geode); }

private:
    std::optional<MapGeodeData> m_geode;
};

/// The physical geode on the ground of the opening scene, and the contacts it makes.
class OpenableGeode final : public Component, public ICollisionHandler {
public:
    static void Describe(TypeBuilder<OpenableGeode>& type);

    Event<const Collision&> OnCollide;

    const Ref<Animator>& Animator() const { return m_animator; }
    const Ref<Rigidbody>& Rigidbody() const { return m_rigidbody; }
    const Ref<Selectable>& Selectable() const { return m_selectable; }

    void OnCollisionEnter(const Collision& collision) override { OnCollide(collision); }

private:
    void OnAwake() override;

    Ref<Engine::Animator> m_animator;
    Ref<Engine::Rigidbody> m_rigidbody;
    Ref<Engine::Selectable> m_selectable;
};

/// Throws the geode up on a long enough upward swipe, counts the taps that reach it while it flies, and opens it where
/// it lands: the more taps, the better the opening, and a curved throw earns a bonus. The flight plays in slow motion.
class GeodeInteractionHandler final : public Component, public IFingerHandler {
public:
    static void Describe(TypeBuilder<GeodeInteractionHandler>& type);

    void OnFingerDown(const Finger& finger) override;
    void OnFingerHeld(const Finger& finger) override;
    void OnFingerUp(const Finger& finger) override;
    void OnTap(const Finger& finger) override;

    /// The last tier in the list that the taps reach; the empty tier when none does.
    GeodeInteractionOpenTier GetTier(uint32_t taps) const;
    void GiveRewards(GeodeInteractionOpenTier tier, bool hasBonus);

    bool IsGeodeOnGround() const { return m_geodeOnGround; }
    const Ref<Engine::Camera>& SceneCamera() const { return m_camera; }
    const Ref<OpenableGeode>& Geode() const { return m_geode; }
    uint32_t TapsOnGeode() const { return m_tapsOnGeode; }

private:
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;
    bool IsGeodeSelected() const;
    void EndSlowMotion();
    void OnGeodeDidCollide(const Collision& collision);
    void Throw(Vector3 start, Vector3 current);
    /// Each instruction shows only while it can be followed.
    void ShowHints(bool swipe, bool tap);
    static Routine SlowMotion(Ref<GeodeInteractionHandler> self);

    Ref<SignalBus> m_signalBus;
    Ref<Camera> m_camera;
    Ref<OpenableGeode> m_geode;
    Ref<Collider> m_groundCollider;
    float m_minimumSwipeTime = 0.3f;
    float m_minimumSwipeDistance = 5.5f;
    float m_minimumCurvedSwipeDelta = 0;
    float m_dragForceMultiplier = 1;
    float m_dragTorqueMultiplier = 1;
    float m_slowMotionTimeScale = 0.25f;
    float m_slowMotionStartDelay = 0.5f;
    float m_slowMotionDuration = 4;
    float m_slowMotionRevertLength = 5;
    bool m_slowMotionRevertOverFixedTime = false;
    std::vector<GeodeInteractionOpenTier> m_openTiers;
    /// What the player is told: to swipe while the geode lies, to tap while it flies.
    Ref<SceneObject> m_swipeHint;
    Ref<SceneObject> m_tapHint;
    float m_geodeDistance = 0;
    float m_swipeDeltaX = 0;
    bool m_geodeOnGround = true;
    uint32_t m_tapsOnGeode = 0;
    std::optional<float> m_normalFixedStep; ///< Set while the slow motion runs.
    RoutineHandle m_slowMotion;
};

enum class GeodeInteractionAnimationType : int32_t {
    None = 0,
    Resist = 1,
    OpenMinimal = 2,
    OpenNormal = 3,
    OpenMax = 4
};

/// One animation of the geode, played for one kind of moment.
class GeodeInteractionAnimation final : public PlayableAnimationBase {
public:
    static void Describe(TypeBuilder<GeodeInteractionAnimation>& type);

    GeodeInteractionAnimationType AnimationType() const { return m_animationType; }

protected:
    Ref<Engine::Animator> GetAnimator() override;

private:
    Ref<OpenableGeode> m_geode;
    GeodeInteractionAnimationType m_animationType = GeodeInteractionAnimationType::None;
};

/// Plays the geode's animation of each moment: its resistance, and its opening of each tier.
class GeodeInteractionAnimationController final : public Component,
                                                  public ISignalListener<GeodeDidResistSignal>,
                                                  public ISignalListener<GeodeDidOpenSignal> {
public:
    static void Describe(TypeBuilder<GeodeInteractionAnimationController>& type);

    void OnSignalFired(const GeodeDidResistSignal&) override { Play(GeodeInteractionAnimationType::Resist); }
    void OnSignalFired(const GeodeDidOpenSignal& signal) override;

private:
    void OnAwake() override;
    void Play(GeodeInteractionAnimationType type);

    Ref<OpenableGeode> m_geode;
    std::vector<Ref<GeodeInteractionAnimation>> m_animations;
    std::unordered_map<GeodeInteractionAnimationType, Ref<GeodeInteractionAnimation>> m_cachedAnimations;
};

/// Ends the scene once the geode has opened: collects and opens the map's geode on the server, then goes back to the
/// map whatever the answer.
class GeodeInteractionManager final : public Component, public ISignalListener<GeodeDidOpenSignal> {
public:
    static constexpr float DEFAULT_TRANSITION_DELAY = 1.5f;

    static void Describe(TypeBuilder<GeodeInteractionManager>& type);

    void OnSignalFired(const GeodeDidOpenSignal&) override;

private:
    static Routine CollectAndLeave(Ref<GeodeInteractionManager> self);
    void OnGeodeOpened(const OpenGeodeResult& result);
    void ReturnToMap();

    Ref<IGeodeContext> m_geodeContext;
    Ref<IMapRegionGeodesManager> m_geodesManager;
    Ref<IGameStateManager> m_gameStateManager;
    float m_gameStateTransitionDelay = DEFAULT_TRANSITION_DELAY;
};

/// Binds the opening scene's camera, manager and geode, and declares its signals.
class GeodeInteractionLocalInstaller final : public InstallerComponent {
public:
    static void Describe(TypeBuilder<GeodeInteractionLocalInstaller>& type);

    void InstallBindings(Container& container) override;

private:
    Ref<Camera> m_camera;
    Ref<GeodeInteractionManager> m_interactionManager;
    Ref<OpenableGeode> m_geode;
};

/// A geode's details as a screen of its own; nothing presents it.
class GeodeDetailsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<GeodeDetailsViewController>& type);

private:
    void ConfigureViews() override {}
};

} // namespace Tavro
