/*
 * Declares the screen that lists invites in two sections, each with its own root and its own list
 * of cells. Both sections share one cell prefab and one build method, with a flag choosing between
 * them.
 */
#pragma once

#include "ui/screens/UIViewController.h"

#include <memory>
#include <optional>
#include <vector>

namespace Di {
class Container;
} // namespace Di

namespace Tavro {

class FriendInviteTableCell;
class IFriendInvite;
class ISocialService;

/// The player's incoming and outgoing friend invites; after every action both lists come anew from the server.
class FriendInvitesViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<FriendInvitesViewController>& type);

    // Public like the decline method, and both accept a null invite, which they ignore.
    void AcceptFriendInvite(const std::shared_ptr<IFriendInvite>& invite);
    void DeclineFriendInvite(const std::shared_ptr<IFriendInvite>& invite);

    // The reference stays valid as long as the screen, but its contents change with each answer,
    // so don't hold on to single cells across a reload.
    const std::vector<Ref<FriendInviteTableCell>>& IncomingCells() const { return m_incomingCellViews; }
    const std::vector<Ref<FriendInviteTableCell>>& OutgoingCells() const { return m_outgoingCellViews; }

protected:
    void ConfigureViews() override;

private:
    using Invites = std::optional<std::vector<std::shared_ptr<IFriendInvite>>>;

    // Replaces one section as a whole. No value in the optional means there is no list to show,
    // which differs from a list with zero entries.
    void BuildSection(const Invites& invites, bool isIncoming);
    /// Logs the outcome and loads both lists again.
    void Reload(bool success, const std::string& message);

    // Invite cells found under either root are destroyed at each rebuild, so don't keep such a
    // cell there for other uses.
    Ref<Engine::Transform> m_incomingRootRectTransform;
    Ref<Engine::Transform> m_outgoingRootRectTransform;
    Ref<FriendInviteTableCell> m_cellPrefab;
    std::string m_declineFriendModalTitleStringID = "ID_MODAL_TITLE_DECLINE_INVITE";
    // Takes the inviting player's codename as its argument, unlike the title, which takes none.
    std::string m_declineFriendModalBodyStringFormatterID = "ID_MODAL_BODY_DECLINE_INVITE_FORMATTER";
    Ref<ISocialService> m_socialService;
    Ref<Di::Container> m_container;
    // Cells in the order of the service's list, without those that failed to instantiate.
    std::vector<Ref<FriendInviteTableCell>> m_incomingCellViews;
    std::vector<Ref<FriendInviteTableCell>> m_outgoingCellViews;
};

} // namespace Tavro
