#pragma once

#include "engine/scene/Component.h"

namespace Tavro {

/// Switches a group of objects between named looks. What is asked while it is inactive waits until it is active.
class SceneNodeActiveStateChanger final : public Component {
public:
    struct ActiveState {
        static void Describe(TypeBuilder<ActiveState>& type);

        void Apply() const;

        Ref<SceneObject> m_sceneNode;
        bool m_isActive = false;
    };

    struct SwitchState {
        static void Describe(TypeBuilder<SwitchState>& type);

        const std::string& Name() const { return m_name; }
        void Apply() const;

        std::string m_name;
        std::vector<ActiveState> m_states;
    };

    static void Describe(TypeBuilder<SceneNodeActiveStateChanger>& type);

    /// An unknown name does nothing. Of two states with one name, the later counts.
    void SetState(std::string targetStateName);

    void CacheEarlyStateRequest(std::string targetStateName);
    bool HasCachedStateRequest() const { return !m_cachedRequestedStateName.empty(); }
    void ClearCachedEarlyStateRequest() { m_cachedRequestedStateName.clear(); }
    void ApplyCachedEarlyStateRequest();

private:
    void OnAwake() override { m_isInitialized = true; }
    void OnEnable() override { ApplyCachedEarlyStateRequest(); }

    std::string m_name; ///< A label for authors.
    std::vector<SwitchState> m_states;
    std::string m_cachedRequestedStateName;
    bool m_isInitialized = false;
};

} // namespace Tavro
