#pragma once

#include "engine/ui/widgets/RecyclingList.h"
#include "foundation/promises/Promise.h"
#include "platform/social/contacts/InvitableContact.h"
#include "platform/social/core/ServiceLocator.h"

namespace Nerin {
class UITextView;
}

namespace Veltrix::Platform::CrossGameSocial::Internal {

class ILocalizationManager;

/// One row's texts, computed once when the list loads so that scrolling computes nothing.
class InvitableContactCellData {
public:
    static constexpr const char* MultipleContactMethodKey = "multiple_contact_method_label";
    static constexpr const char* NotGamePlayerInviteKey = "not_game_player_invite_prompt";
    static constexpr const char* CallingGamePlayerInviteKey = "calling_game_player_invite_prompt";

    InvitableContactCellData(InvitableContact contact, Callback<> onClickInvite,
                             const Ref<Nerin::UITextView>& nameLabel, const Ref<Nerin::UITextView>& contactMethodLabel,
                             const Ref<ILocalizationManager>& localizationManager);

    /// In the name or any address, ignoring case; an empty text matches every row.
    bool MatchesSearchString(const std::string& searchString) const;

    const InvitableContact& InvitableContactInfo() const { return m_contact; }
    const std::string& DisplayName() const { return m_displayName; }
    const std::string& DisplayContactMethod() const { return m_displayContactMethod; }
    const std::string& InviteText() const { return m_inviteText; }
    const Callback<>& OnClickInvite() const { return m_onClickInvite; }

private:
    InvitableContact m_contact;
    std::string m_displayName;
    std::string m_displayContactMethod;
    std::string m_inviteText;
    Callback<> m_onClickInvite;
};

/// A row of the contact list: name, address, the badge of its kind and the invite button.
class InvitableContactCellView final : public RecycledCell {
public:
    static void Describe(TypeBuilder<InvitableContactCellView>& type);

    /// Places the calling game's player badge, the first time only.
    void Initialize(const Ref<SceneObject>& appPlayerIconPrefab);
    void SetContent(const InvitableContactCellData& contact);
    void OnClickInvite();

    /// The template's labels, which the rows' texts are cut to fit.
    const Ref<Nerin::UITextView>& NameLabel() const { return m_nameText; }
    const Ref<Nerin::UITextView>& ContactMethodLabel() const { return m_contactMethodText; }

private:
    Ref<Nerin::UITextView> m_nameText;
    Ref<Nerin::UITextView> m_contactMethodText;
    Ref<RectTransform> m_rectTransform;
    Ref<Nerin::UITextView> m_inviteButtonText;
    Ref<SceneObject> m_newPlayerDot;
    Ref<SceneObject> m_callingGameBadge;
    Ref<SceneObject> m_otherGameBadge;
    Ref<SceneObject> m_nonPlayerBadge;
    Ref<Nerin::UITextView> m_initialText;
    Callback<> m_onClickInvite;
    bool m_isInitialized = false;
};

/// The import screen's contact list: its rows, search and removal, shown by a recycling list.
class ContactListScroller final : public Component, public IRecyclingSource {
public:
    static void Describe(TypeBuilder<ContactListScroller>& type);

    /// Rows built between two frames while the list loads.
    static constexpr int ComputationsPerYield = 100;

    void Initialize(const ServiceLocator& serviceLocator, Callback<void(const InvitableContact&)> onFriendInvite,
                    Callback<void(const InvitableContact&)> onGameInvite, Ref<SceneObject> appPlayerIcon);
    /// Builds the rows over frames, then shows them all.
    Promises::Future<std::vector<InvitableContactCellData>>
    SetInvitableContacts(std::vector<InvitableContact> invitableContacts);
    void SearchContacts(const std::string& searchString);
    void RemoveContactWithId(const std::string& contactId);
    void SetDisplayedInvitableContacts(std::vector<InvitableContactCellData> contactsToDisplay);

    const std::vector<InvitableContactCellData>& AllContacts() const { return m_allInvitableContactsData; }
    const std::vector<InvitableContactCellData>& DisplayedContacts() const { return m_displayedInvitableContacts; }
    const Ref<RecyclingList>& List() const { return m_recyclingList; }

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;

private:
    Routine BuildRows(std::vector<InvitableContact> contacts,
                      Promises::Promise<std::vector<InvitableContactCellData>> promise);
    Callback<> ClickFor(const InvitableContact& contact);
    void Reload();

    Ref<InvitableContactCellView> m_contactCellViewPrefab;
    Ref<RecyclingList> m_recyclingList;
    Ref<ILocalizationManager> m_localizationManager;
    std::vector<InvitableContactCellData> m_allInvitableContactsData;
    std::vector<InvitableContactCellData> m_displayedInvitableContacts;
    float m_cellViewHeight = 0;
    Callback<void(const InvitableContact&)> m_onFriendInvite;
    Callback<void(const InvitableContact&)> m_onGameInvite;
    Ref<SceneObject> m_appPlayerIcon;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
