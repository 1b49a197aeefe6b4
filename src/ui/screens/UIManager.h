#pragma once

#include "di/Lifecycle.h"
#include "engine/reflect/Type.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "ui/api/screens/IUIManager.h"

namespace Tavro {

class ISceneStateManager;
struct GameStateDidChangeSignal;
struct GameStateDidHardResetSignal;
struct ViewControllerDidLoadSignal;
struct ViewControllerWillUnloadSignal;

/// Stacks the screens as they load, and sends the back key to the top one.
class UIManager final : public IUIManager,
                        public ITickable,
                        public ISignalListener<ViewControllerDidLoadSignal>,
                        public ISignalListener<ViewControllerWillUnloadSignal>,
                        public ISignalListener<GameStateDidChangeSignal>,
                        public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<UIManager>& type);

    Ref<UIViewController> CurrentViewController() const override;
    void ClearWindows() override;
    bool ViewIsBlocked() const override;

    /// Whether a screen of exactly that class is open.
    template <class T>
    bool IsViewShowing() const
    {
        return IsViewShowing(TypeOf<T>());
    }
    bool IsViewShowing(const Type& type) const;
    /// The open screens in the order they loaded; a closed one may linger empty until the next load or unload.
    std::span<const Ref<UIViewController>> ViewControllers() const { return m_viewControllers; }

    void Tick() override;
    void OnSignalFired(const ViewControllerDidLoadSignal& signal) override;
    void OnSignalFired(const ViewControllerWillUnloadSignal& signal) override;
    void OnSignalFired(const GameStateDidChangeSignal& signal) override;
    void OnSignalFired(const GameStateDidHardResetSignal& signal) override;

private:
    /// In the next frame, drops the destroyed from the top.
    Task<> Purge();
    void UpdateBlockedState();

    Ref<ISceneStateManager> m_sceneStateManager;
    std::vector<Ref<UIViewController>> m_viewControllers; ///< The top is at the back.
    bool m_viewIsBlocked = false;
};

} // namespace Tavro
