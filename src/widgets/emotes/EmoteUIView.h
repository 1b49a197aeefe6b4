#pragma once

#include "di/Pool.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Event.h"
#include "protocol/Protos.h"
#include "protocol/emote/EmoteFwd.h"
#include "ui/kit/UIView.h"

#include <optional>
#include <string>

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Nerin {
class UIButton;
}

namespace Tavro {

/// One emote's icon: a tap names its emote, and it plays a standard or a targeted animation.
class EmoteUIView final : public Nerin::UIView {
public:
    enum class EmoteAnimationType { None = 0, Standard = 1, TargetedEmote = 2 };

    /// Icons for reuse, under the transform that each spawn names.
    class Pool final : public Di::Pool<EmoteUIView, Protos::Emote::EmoteType, Ref<Sprite>, Ref<Transform>> {
    public:
        enum class ID { Standard = 1, Targeted = 2 };

    protected:
        void Reinitialize(EmoteUIView& view, Protos::Emote::EmoteType emote, Ref<Sprite> sprite,
                          Ref<Transform> parent) override;
    };

    static void Describe(TypeBuilder<EmoteUIView>& type);

    Protos::Emote::EmoteType Emote() const { return m_emote; }
    void Set(Protos::Emote::EmoteType emote, Ref<Sprite> sprite);
    /// Without an animator, or for no animation, calls back at once.
    void TriggerAnimation(EmoteAnimationType animationType, Callback<void(Ref<EmoteUIView>)> onFinished);
    std::optional<std::string> TryGetEmoteTriggerName(EmoteAnimationType animationType) const;
    /// The end of the animation calls it.
    void OnEmoteAnimationFinished();

    Event<Protos::Emote::EmoteType> OnEmoteTapped;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnTapped() { OnEmoteTapped(m_emote); }

    Protos::Emote::EmoteType m_emote{};
    Ref<Engine::Image> m_image;
    Ref<Nerin::UIButton> m_button;
    Ref<Engine::Animator> m_animator;
    std::string m_standardAnimTriggerName = "StandardEmote";
    std::string m_targetedAnimTriggerName = "TargetedEmote";
    Callback<void(Ref<EmoteUIView>)> m_onAnimationFinishedAction;
};

} // namespace Tavro
