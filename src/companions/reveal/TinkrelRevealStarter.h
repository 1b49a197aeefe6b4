#pragma once

#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Di {
class Container;
}

namespace Tavro {

class TinkrelReveal;
class UIWindow;

/// Starts the map's reveal when a geode gives a companion: the reveal's stage and cameras come up, the companion
/// takes the stage, and the keep-or-recycle screen waits over it for the end of the companion's emote.
class TinkrelRevealStarter final : public Component, public ISignalListener<TinkrelDidCollectSignal> {
public:
    static void Describe(TypeBuilder<TinkrelRevealStarter>& type);

    void OnSignalFired(const TinkrelDidCollectSignal& signal) override;

private:
    Ref<TinkrelReveal> m_reveal;
    Ref<SceneObject> m_content;
    Ref<SceneObject> m_cameraRoot;
    Ref<UIWindow> m_uiWindow;
    Ref<Di::Container> m_container;
};

} // namespace Tavro
