/*
 * Drives a small cell with a player's name, an add-or-remove button and a gift button. The owner
 * sets the name, the friendship state and the gift button's visibility through separate setters,
 * in any order. Switching the gift button changes the room the contents need, so it also queues a
 * layout rebuild for the next frame.
 */
#include "social/friends/FriendPreviewCellView.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/draw/Drawable.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/Relayout.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

using Self = FriendPreviewCellView;

void FriendPreviewCellView::Describe(TypeBuilder<FriendPreviewCellView>& type)
{
    type.Field<&Self::m_nameText>()
        .Field<&Self::m_actionButton>()
        .Field<&Self::m_giftButton>()
        .Field<&Self::m_primaryColor>()
        .Field<&Self::m_dangerousColor>();
}

void FriendPreviewCellView::OnAwake()
{
    UITableCell::OnAwake();
    // The gift button starts hidden, and it is up to the owner to ask for it.
    SetShowsGiftButton(false);
}

void FriendPreviewCellView::OnStart()
{
    m_actionButton->OnTap() += {this, &Self::OnActionButtonTapped};
    m_giftButton->OnTap() += {this, &Self::OnGiftButtonTapped};
}

void FriendPreviewCellView::OnDestroy()
{
    // Mirrors OnStart pair by pair, before the base class is destroyed.
    m_actionButton->OnTap() -= {this, &Self::OnActionButtonTapped};
    m_giftButton->OnTap() -= {this, &Self::OnGiftButtonTapped};
    UITableCell::OnDestroy();
}

void FriendPreviewCellView::SetName(const std::string& name)
{
    m_nameText->SetText(name);
}

void FriendPreviewCellView::SetIsFriend(bool isFriend)
{
    // A button without a target graphic keeps its colour, but its caption below still changes.
    if (const Ref<Drawable> background = m_actionButton->TargetGraphic())
        background->SetColor(isFriend ? m_dangerousColor : m_primaryColor);
    // The caption names what a tap would do, not the present state: a friend gets the remove text
    // in the dangerous colour, anyone else the add text in the primary one.
    m_actionButton->SetText(Localized(isFriend ? "ID_BUTTON_REMOVE_FRIEND" : "ID_BUTTON_ADD_FRIEND"));
}

void FriendPreviewCellView::SetShowsGiftButton(bool isShown)
{
    m_giftButton->GetSceneObject().SetActive(isShown);
    // On a cell that is not active in the hierarchy the button is still switched, but no rebuild
    // is queued.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayoutNextFrame());
}

Routine FriendPreviewCellView::RebuildLayoutNextFrame()
{
    // Waiting a frame lets the switch of the gift button take effect before the groups are laid
    // out; several switches in one frame each queue their own rebuild.
    co_await NextFrame();
    Nerin::RebuildGroupsBelow(GetSceneObject());
}

} // namespace Tavro
