/*
 * Declares a row that can stand for a friend or for an invite, with one stored pointer for each.
 * The owner calls the matching Configure, subscribes to the events and can then adjust the
 * captions and the pending-actions group.
 */
#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "ui/controls/UIButton.h"

#include <memory>
#include <optional>

namespace Engine {
class Image;
class SceneObject;
} // namespace Engine

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class AvatarImageUIView;
class CharacterPortraitArchive;
class IContactGameMasterTemplates;
class IFriend;
class IFriendInvite;
struct PlayerPublicData;

/// One row of the friends screen, a friend or an invite; the whole row is a button that opens the player's profile.
class FriendListCellRowView final : public UIButton {
public:
    static void Describe(TypeBuilder<FriendListCellRowView>& type);

    /// A friend of the list, or a recipient to choose in a selection list.
    void Configure(std::shared_ptr<IFriend> friendToShow, bool selectList);
    // Shows the invite's player and turns on the pending-actions group. A null invite leaves the
    // views alone.
    void Configure(std::shared_ptr<IFriendInvite> invite);

    void GiftDidTap();
    void AcceptDidTap();
    void DeclineDidTap();
    // Called by the owner to show its choice; a tap on the indicator doesn't move the check mark
    // by itself.
    void UpdateSelectFriendView(bool selected);
    // Runs on a tap of the select indicator, connected in OnEnable.
    void OnSelectFriend();

    // Null until a friend has been configured.
    const std::shared_ptr<IFriend>& Friend() const { return m_friend; }
    const std::shared_ptr<IFriendInvite>& FriendInvite() const { return m_friendInvite; }
    /// The invite's player, else the friend; none when the row shows nobody.
    std::optional<std::string> PlayerId() const;
    void SetShowAcceptButton(bool isShown);
    std::string AcceptButtonText() const;
    // Takes a localization id, not a finished text; the decline counterpart does the same.
    void SetAcceptButtonText(std::string textID);
    std::string DeclineButtonText() const;
    void SetDeclineButtonText(std::string textID);
    bool ShouldShowPendingActions() const;
    void SetShouldShowPendingActions(bool isShown);

    // The three events with an argument pass on the stored pointer as it is, which is null if the
    // row was configured for the other kind, so handlers should test it.
    Event<std::shared_ptr<IFriend>> OnGiftTapped;
    Event<std::shared_ptr<IFriendInvite>> OnAcceptTapped;
    Event<std::shared_ptr<IFriendInvite>> OnDeclineTapped;
    // Carries no argument, so a handler must know by other means which row it belongs to.
    Event<> OnSelectFriendTapped;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The part common to friends and invites; an empty optional still leads to the default buddy
    // portrait.
    void ShowPlayer(const std::optional<PlayerPublicData>& publicData);
    // ShowPlayer starts this and drops the returned task, so nothing waits for the portrait to
    // load.
    Task<> SetBotPortraitAsync(Protos::Common::Character character);

    Ref<Nerin::UITextView> m_codenameTextView;
    Ref<AvatarImageUIView> m_playerPortraitImage;
    // Registered as Optional, like the buddy text view, so it may be null in a layout without it.
    Ref<Nerin::UITextView> m_levelTextView;
    Ref<Nerin::UITextView> m_levelNumberTextView;
    Ref<Nerin::UITextView> m_buddyTextView;
    Ref<Engine::Image> m_botPortraitImage;
    Ref<Engine::SceneObject> m_sentGiftImage;
    Ref<UIButton> m_openGiftButton;
    // This container is what gets shown and hidden, not the button inside it.
    Ref<Engine::SceneObject> m_openGiftButtonContainer;
    Ref<Nerin::UITextView> m_giftStatusTextView;
    Ref<Engine::SceneObject> m_checkMarkImage;
    // Its tap handler is attached in OnEnable and taken off in OnDestroy, so it must be set before
    // the row is enabled.
    Ref<UIButton> m_selectIndicator;
    Ref<Engine::SceneObject> m_selectIndicatorContainer;
    Ref<Engine::SceneObject> m_pendingActions;
    Ref<UIButton> m_acceptButton;
    Ref<UIButton> m_declineButton;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<CharacterPortraitArchive> m_portraitArchive;
    // Localization ids: the first labels an unopened gift in the plain list, the second a friend
    // who can't be sent one in a selection list.
    std::string m_giftStatusOpenGift = "ID_FRIENDS_LIST_OPEN_GIFT_LABEL";
    std::string m_giftStatusGiftSent = "ID_FRIENDS_LIST_GIFT_SENT_LABEL";
    // Each Configure overload writes its own pointer and leaves the other alone.
    std::shared_ptr<IFriend> m_friend;
    std::shared_ptr<IFriendInvite> m_friendInvite;
};

} // namespace Tavro
