#pragma once

#include "core/api/scenes/SceneID.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class ISceneManager;
struct SceneDidFinishLoadingSignal;

/// Keeps its object active only while one of its scenes is loaded.
class SceneObjectToggler final : public Component, public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    static void Describe(TypeBuilder<SceneObjectToggler>& type);

    void OnSignalFired(const SceneDidFinishLoadingSignal&) override { Evaluate(); }

private:
    void OnAwake() override { Evaluate(); }

    void Evaluate();

    SceneID m_activeSceneID = SceneID::None;
    std::vector<SceneID> m_allActiveSceneIds;
    Ref<ISceneManager> m_sceneManager;
};

} // namespace Tavro
