/*
 * Fills an incoming and an outgoing section with invite cells and carries out the taps on them.
 * ConfigureViews requests both lists, and each answer rebuilds its own section through
 * BuildSection, which subscribes to the new cells' events. A tap leads to a service call whose
 * answer reaches Reload, and that starts again at ConfigureViews, so cells are replaced and not
 * edited in place.
 */
#include "social/friends/FriendInvitesViewController.h"

#include "core/localization/StringExtensions.h"
#include "di/Container.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/IFriendInvite.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/friends/FriendInviteTableCell.h"
#include "ui/kit/Relayout.h"
#include "ui/modals/AlertModalViewController.h"

namespace Tavro {

using Self = FriendInvitesViewController;

void FriendInvitesViewController::Describe(TypeBuilder<FriendInvitesViewController>& type)
{
    type.Field<&Self::m_incomingRootRectTransform>()
        .Field<&Self::m_outgoingRootRectTransform>()
        .Field<&Self::m_cellPrefab>()
        .Field<&Self::m_declineFriendModalTitleStringID>()
        .Field<&Self::m_declineFriendModalBodyStringFormatterID>()
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_container);
}

void FriendInvitesViewController::ConfigureViews()
{
    // The two requests are independent: each answer touches just its own root and cell list, so
    // they may arrive in either order.
    m_socialService->GetIncomingFriendInvites({this, [this](const Invites& invites) { BuildSection(invites, true); }});
    m_socialService->GetOutgoingFriendInvites({this, [this](const Invites& invites) { BuildSection(invites, false); }});
}

void FriendInvitesViewController::BuildSection(const Invites& invites, bool isIncoming)
{
    const Ref<Engine::Transform>& root = isIncoming ? m_incomingRootRectTransform : m_outgoingRootRectTransform;
    std::vector<Ref<FriendInviteTableCell>>& cells = isIncoming ? m_incomingCellViews : m_outgoingCellViews;
    // The search goes by what lies under the root, not by the cell list, so cells placed there by
    // the layout are removed along with those built earlier.
    for (const Ref<FriendInviteTableCell>& cell :
         root->GetSceneObject().GetComponentsInChildren<FriendInviteTableCell>(true))
        Destroy(Ref<Object>(&cell->GetSceneObject()));
    // The old cells are on their way out, so the list must drop them even when no new ones follow.
    cells.clear();
    // No value leaves the section empty and stops here; a list with no entries also ends up empty,
    // but still goes on to the layout rebuild.
    if (!invites)
        return;
    for (const std::shared_ptr<IFriendInvite>& invite : *invites) {
        Ref<FriendInviteTableCell> cell = m_container->Instantiate(m_cellPrefab, root);
        // A failed instantiation skips that one invite, so the section can hold fewer cells than
        // there are invites.
        if (!cell)
            continue;
        cell->GetSceneObject().SetActive(true);
        cell->ConfigureViews(invite);
        // An outgoing invite has nothing to accept, so its cell gets just the decline handler,
        // which serves as cancel.
        if (isIncoming)
            cell->OnAccept += {this, &Self::AcceptFriendInvite};
        cell->OnDecline += {this, &Self::DeclineFriendInvite};
        cells.push_back(std::move(cell));
    }
    // Done once after the loop, when all cells are filled and their sizes can be worked out
    // together.
    Nerin::RebuildGroupsBelow(root->GetSceneObject());
}

void FriendInvitesViewController::AcceptFriendInvite(const std::shared_ptr<IFriendInvite>& invite)
{
    // Guards the public entry point as well: a null or outgoing invite never reaches the service
    // as an acceptance.
    if (!invite || !invite->IsIncoming())
        return;
    m_socialService->AcceptFriendInvite(invite->Player().PlayerId(), {this, &Self::Reload});
}

void FriendInvitesViewController::DeclineFriendInvite(const std::shared_ptr<IFriendInvite>& invite)
{
    if (!invite)
        return;
    // Copied, because the modal's callback below runs later and needs the id without holding on to
    // the invite.
    const std::string playerId = invite->Player().PlayerId();
    // Withdrawing one's own invite goes through at once; turning down someone else's asks for
    // confirmation first.
    if (!invite->IsIncoming()) {
        m_socialService->CancelFriendInvite(playerId, {this, &Self::Reload});
        return;
    }
    Present<AlertModalViewController>(
        true, AlertModalViewController::With(
                  {.Title = Localized(m_declineFriendModalTitleStringID),
                   .Description = Localized(m_declineFriendModalBodyStringFormatterID, {invite->Player().Codename()}),
                   .IsDangerous = true,
                   .Callback = {this, [this, playerId] {
                                    // The service is called from here, so closing the alert
                                    // without confirming leaves the invite untouched and reloads
                                    // nothing.
                                    m_socialService->DeclineFriendInvite(playerId, {this, &Self::Reload});
                                }}}));
}

// The success flag is ignored: after a failure the lists are fetched again too, so the screen
// shows what the service now reports and not what the tap was meant to do.
void FriendInvitesViewController::Reload(bool /*success*/, const std::string& message)
{
    LogInfo("{}", message);
    ConfigureViews();
}

} // namespace Tavro
