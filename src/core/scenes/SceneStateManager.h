/*
 * Pairs authored intro settings with each scene's runtime progress, and declares the manager that
 * moves those records on. The records live in one vector, and a map built on awake gives access to
 * them by scene. Scene loading signals and calls through the interface both end in SetSceneState,
 * which is where a record's state changes.
 */
#pragma once

#include "core/api/scenes/ISceneStateManager.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

#include <map>

namespace Tavro {

class ISceneManager;
class SignalBus;
struct SceneDidFinishLoadingSignal;
struct SceneDidStartLoadingSignal;

/// One scene's authored intro settings, and how far it has come.
struct SceneStateInfo {
    static void Describe(TypeBuilder<SceneStateInfo>& type);

    // A repeatable intro is due on every visit, a once-only one until it has been shown. With both
    // m_hasIntro and m_showIntroOnlyOnce set, this is true before the first showing and false
    // after it.
    bool ShouldShowIntro() const { return m_hasIntro && !(m_showIntroOnlyOnce && m_hasShownIntro); }

    SceneID m_sceneID = SceneID::None;
    bool m_hasIntro = false;
    bool m_hasOutro = false;
    bool m_showIntroOnlyOnce = false;

    // From here on the fields are progress, not settings: Describe does not register them, so they
    // start from these defaults.
    bool m_hasShownIntro = false;
    SceneState m_currentState = SceneState::None;
    SceneState m_previousState = SceneState::None;
    bool m_isUsingAlternateIntro = false;
};

/// Moves a scene to Loading, and on to Active unless an intro is due: whoever plays that ends it.
class SceneStateManager final : public Component,
                                public ISceneStateManager,
                                public ISignalListener<SceneDidStartLoadingSignal>,
                                public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    static void Describe(TypeBuilder<SceneStateManager>& type);

    SceneState CurrentSceneState() const override;
    SceneState GetSceneState(SceneID sceneID) const override;
    void SetSceneState(SceneID sceneID, SceneState sceneState) override;
    bool ShouldShowIntro(SceneID sceneID, bool& isAlternate) const override;
    bool ShouldShowIntro(SceneID sceneID) const override;
    void TryStartIntro() override;
    void SetIsUsingAlternateIntro(SceneID sceneID, bool isUsingAlternateIntro) override;

    void OnSignalFired(const SceneDidStartLoadingSignal& signal) override;
    void OnSignalFired(const SceneDidFinishLoadingSignal& signal) override;

private:
    void OnAwake() override;
    void OnStart() override;

    SceneStateInfo* Find(SceneID sceneID) const;

    std::vector<SceneStateInfo> m_sceneStateData;
    Ref<ISceneManager> m_sceneManager;
    Ref<SignalBus> m_signalBus;
    // Points into m_sceneStateData, which owns the records and so must keep its size and order
    // after OnAwake.
    std::map<SceneID, SceneStateInfo*> m_statesByScene;
};

} // namespace Tavro
