#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/player/Avatar.h"
#include "ui/kit/UIView.h"

#include <optional>

namespace Engine {
class Image;
class LayoutGroup;
class RoundedImage;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class NarrativeStoryMessage;
class ProfilePictureAssetArchive;
class UIButton;

/// One text of the chat: the contact's on the left, the player's on the right, with an avatar when one is given.
class ChatMessageBubbleCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ChatMessageBubbleCellView>& type);

    void ConfigureView(const NarrativeStoryMessage& message, const Ref<Sprite>& portrait);
    void ConfigureView(bool fromPlayer, const std::string& content, const Ref<Sprite>& sprite,
                       bool portraitInitialState, Protos::Player::AvatarPortrait avatarPortrait,
                       const std::string& sender);
    void EnableAvatarImage(bool enable);
    void EnablePlayerName(bool enable);
    /// Loads the avatar's picture and keeps it in the pictures' cache; the next frame shows it.
    void LoadPortraitImageAsync(Protos::Player::AvatarPortrait avatarPortrait);
    Event<>& OnAvatarTap() { return m_onAvatarTap; }

    bool IsFromPlayerSide() const { return m_isFromPlayer; }
    std::string MessageText() const;

private:
    void OnAwake() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void AlignCell(bool isFromPlayer);
    void OnAvatarButtonTapped() { m_onAvatarTap(); }
    static Task<> LoadPortrait(Ref<ChatMessageBubbleCellView> self, Protos::Player::AvatarPortrait avatarPortrait);

    Ref<UIButton> m_avatarButton;
    Ref<Image> m_avatarImage;
    Ref<Nerin::UITextView> m_senderName;
    Ref<Nerin::UITextView> m_messageTextView;
    Ref<Image> m_bubbleImage;
    Ref<RoundedImage> m_borderRadiusModifier;
    /// The bubble's corners as authored, before either side squared one.
    std::optional<Vector4> m_authoredRadii;
    std::vector<Ref<LayoutGroup>> m_layoutGroups;
    Color m_backgroundColorLeft = {0.165f, 0.212f, 0.314f};
    Color m_backgroundColorRight = {0.208f, 0.816f, 0.729f};
    Color m_textColorLeft = {0.949f, 0.961f, 0.98f};
    Color m_textColorRight = {0.024f, 0.133f, 0.118f};
    bool m_botUpperAligned = true;
    bool m_playerUpperAligned = true;
    Event<> m_onAvatarTap;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    bool m_portraitInitialState = false;
    bool m_portraitLoading = false;
    bool m_portraitLoadComplete = false;
    Ref<Sprite> m_portraitImage;
    bool m_isFromPlayer = false;
};

} // namespace Tavro
