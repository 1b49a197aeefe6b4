/*
 * Declares the chat card for a mission, which shows a mission's state and reports taps without
 * acting on them. Its owner calls ConfigureView, then subscribes to the three tap events to open
 * details, turn the mission in or react to the avatar. The card also listens for turn-ins itself,
 * so it can change its look without being configured again.
 */
#pragma once

#include "missions/api/MissionDisplay.h"
#include "missions/api/MissionSignals.h"
#include "protocol/Protos.h"
#include "signals/ISignalListener.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
class Sprite;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class UIButton;

/// A mission offered in the story: a card that opens its details, and a turn-in button once it is done.
class ChatMissionBubbleCellView final : public Nerin::UIView, public ISignalListener<MissionDidTurnInSignal> {
public:
    static void Describe(TypeBuilder<ChatMissionBubbleCellView>& type);

    void ConfigureView(Protos::Mission::MissionProto::Types::MissionState missionState, const MissionDisplay& display,
                       const Ref<Sprite>& sprite);
    void OnSignalFired(const MissionDidTurnInSignal& signal) override;

    // Returned by reference so that owners can add and remove handlers on the cell's own event; a
    // copy would never be raised by the button.
    Event<>& OnTap() { return m_onTap; }
    Event<>& OnTurnInTap() { return m_onTurnInTap; }
    Event<>& OnAvatarTap() { return m_onAvatarTap; }
    int64_t MissionID() const { return m_missionID; }

private:
    void OnAwake() override;
    void OnDestroy() override;
    void RebuildIfActive();
    void OnBubbleTapped() { m_onTap(); }
    void OnTurnInTapped() { m_onTurnInTap(); }
    void OnAvatarTapped() { m_onAvatarTap(); }

    Ref<UIButton> m_bubbleButton;
    Ref<Nerin::UITextView> m_titleTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_newMissionBannerDescTextViewc;
    Ref<UIButton> m_turnInButton;
    Ref<UIButton> m_avatarButton;
    Ref<Image> m_avatarImage;
    std::string m_missionCompletedStringTemplateID = "ID_MESSAGES_MISSION_COMPLETED";
    std::string m_newMissionBannerDescStringID = "ID_DESC_NEW_MISSION_UNLOCKED";
    Ref<SceneObject> m_hasMissionIndicator;
    // Zero until ConfigureView stores the display's ID. Turn-in signals are compared with it.
    int64_t m_missionID = 0;
    Event<> m_onTap;
    Event<> m_onTurnInTap;
    Event<> m_onAvatarTap;
};

} // namespace Tavro
