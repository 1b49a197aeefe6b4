#pragma once

#include "engine/scene/Component.h"
#include "foundation/promises/Receipt.h"

#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

/// A full-screen blocker that swallows touches while anyone holds it. Holds are counted.
class InputBlockingManager final : public Component {
public:
    static void Describe(TypeBuilder<InputBlockingManager>& type);

    void Initialize(Ref<Transform> blockerParent) { m_blockerParent = std::move(blockerParent); }
    void Show();
    void Hide();
    bool IsShowing() const { return m_blockingCount > 0; }
    int32_t BlockingCount() const { return m_blockingCount; }

    void SetTemplate(Ref<SceneObject> inputBlockingGuiPrefab)
    {
        m_inputBlockingGuiPrefab = std::move(inputBlockingGuiPrefab);
    }
    const Ref<SceneObject>& Blocker() const { return m_instance; }

private:
    Ref<SceneObject> m_inputBlockingGuiPrefab;
    Ref<Transform> m_blockerParent;
    int32_t m_blockingCount = 0;
    Ref<SceneObject> m_instance;
};

/// The module's back key and input blocker. Screens stack their back-key responses here; only the top one hears the
/// key, and none while input is blocked.
class InputEventService final : public Component {
public:
    static void Describe(TypeBuilder<InputEventService>& type);

    /// The blocker then covers this transform.
    void Initialize(Ref<Transform> blockerParent);
    /// False adds one hold to the blocker, true removes one. The two flags change nothing.
    void EnableInputEvents(bool enable, bool showSpinner = true, bool isBlocking = true);
    /// Completing the receipt takes this registration off the stack, wherever it stands. An empty callback swallows
    /// the key.
    Promises::Receipt ListenForBackButton(Callback<> onBackButton);

    void SetBlockingManager(Ref<InputBlockingManager> manager) { m_inputBlockingManager = std::move(manager); }
    const Ref<InputBlockingManager>& BlockingManager() const { return m_inputBlockingManager; }
    size_t BackButtonListenerCount() const { return m_backButtonListeners.size(); }

private:
    struct Listener {
        uint64_t id;
        Callback<> onBackButton;
    };

    void OnAwake() override;
    void OnUpdate() override;

    Ref<InputBlockingManager> m_inputBlockingManager;
    std::vector<Listener> m_backButtonListeners;
    uint64_t m_nextListenerId = 1;
};

} // namespace Veltrix::Platform::CrossGameSocial
