/*
 * Builds a grid of unlocked portraits, tracks the picked one and passes the choice on to the
 * player manager or the guilds manager. ConfigureViews rebuilds the grid: GenerateCells fills
 * m_cells in ascending portrait order and finds the current entry, then the marks and the confirm
 * button are set from it. A selection is an index into m_cells, not a portrait id, so list and
 * indices must change together. A player's portrait is sent only on confirm, a guild's portrait
 * already at the tap. The screen closes when a change signal comes back, not when the choice is
 * sent.
 */
#include "account/profile/ProfilePictureSelectViewController.h"

#include "account/api/ftue/IFTUEState.h"
#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/draw/Image.h"
#include "missions/api/NarrativeSignals.h"
#include "missions/api/narrative/NarrativeStoryCommand.h"
#include "protocol/player/Avatar.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/guilds/GuildData.h"
#include "social/api/guilds/IGuildProfilePictureAssetArchive.h"
#include "social/api/guilds/IGuildsManager.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewFactory.h"
#include "widgets/xp/ProfilePictureAssetArchive.h"

#include <algorithm>

namespace Tavro {

using Portrait = Protos::Player::AvatarPortrait;

void ProfilePictureGridCell::Describe(TypeBuilder<ProfilePictureGridCell>& type)
{
    type.Field<&ProfilePictureGridCell::m_icon>()
        .Field<&ProfilePictureGridCell::m_selectedMark>(Optional)
        .Field<&ProfilePictureGridCell::m_button>();
}

void ProfilePictureGridCell::Configure(int32_t pictureID)
{
    m_pictureID = pictureID;
}

void ProfilePictureGridCell::SetIcon(Ref<Sprite> icon)
{
    m_icon->SetSprite(std::move(icon));
}

void ProfilePictureGridCell::SetSelected(bool isSelected)
{
    // The mark is registered as optional in Describe, so a cell without one simply shows no
    // selection.
    if (m_selectedMark)
        m_selectedMark->SetActive(isSelected);
}

void ProfilePictureSelectViewController::Describe(TypeBuilder<ProfilePictureSelectViewController>& type)
{
    type.Field<&ProfilePictureSelectViewController::m_listRootRectTransform>()
        .Field<&ProfilePictureSelectViewController::m_confirmButton>()
        .Field<&ProfilePictureSelectViewController::m_dismissButton>()
        .Inject(&ProfilePictureSelectViewController::m_uiViewAssetArchive)
        .Inject(&ProfilePictureSelectViewController::m_playerManager)
        .Inject(&ProfilePictureSelectViewController::m_ftueManager)
        .Inject(&ProfilePictureSelectViewController::m_profileAssetArchive)
        .Inject(&ProfilePictureSelectViewController::m_guildsManager, Optional)
        .Inject(&ProfilePictureSelectViewController::m_guildPictureArchive, Optional)
        .Method<&ProfilePictureSelectViewController::OnConfirm>();
}

void ProfilePictureSelectViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // Read once per load: GenerateCells compares the unlocked portraits with this value, so it
    // must be set before the views are configured.
    m_currentPortrait = m_playerManager->AvatarPortrait();
    m_confirmButton->OnTap() += {this, &ProfilePictureSelectViewController::OnConfirm};
}

void ProfilePictureSelectViewController::ViewWillUnload()
{
    // Undoes the subscription made in ViewWillLoad, so loading the view again does not leave two
    // OnConfirm handlers on the button.
    m_confirmButton->OnTap().RemoveAllOf(*this);
    UIViewController::ViewWillUnload();
}

void ProfilePictureSelectViewController::ConfigureViews()
{
    UpdateProfilePictureCells();
}

void ProfilePictureSelectViewController::UpdateProfilePictureCells()
{
    // The scene objects go first, while m_cells still refers to them. The list must then be empty
    // before GenerateCells runs, because each new cell takes its index from the list's size.
    for (const Ref<ProfilePictureGridCell>& cell : m_cells) {
        if (cell)
            Destroy(cell->GetSceneObject());
    }
    m_cells.clear();
    GenerateCells();
    // Marks are set in a second pass because m_currentProfileIndex is known only after
    // GenerateCells has gone through the portraits.
    for (size_t index = 0; index < m_cells.size(); ++index)
        m_cells[index]->SetSelected(int32_t(index) == m_currentProfileIndex);
    UpdateConfirmButton();
    Relayout();
}

bool ProfilePictureSelectViewController::ChoosesGuildPortrait() const
{
    // The location alone does not decide: both guild services are injected as optional, and with
    // either one absent the screen works on the player's own portraits.
    return m_pictureSelectLocation == PictureSelectLocation::GuildProfile && m_guildsManager && m_guildPictureArchive;
}

void ProfilePictureSelectViewController::GenerateCells()
{
    std::vector<int32_t> unlocked;
    // Held as a plain integer so that player and guild portraits, which are different enums, can
    // share the loop below.
    int32_t current = int32_t(m_currentPortrait);
    if (ChoosesGuildPortrait()) {
        // A guild's picture: the guild portraits, starting from the current guild's.
        for (const auto portrait : m_guildsManager->UnlockedPortraits())
            unlocked.push_back(int32_t(portrait));
        // Without a guild there is no guild portrait to mark; the player's own portrait counts in another kind.
        const auto& guild = m_guildsManager->CurrentGuild();
        current = guild ? int32_t(guild->Portrait) : int32_t(Protos::Guild::GuildPortrait::GUILD_PORTRAIT_UNSET);
    } else {
        for (const Portrait portrait : m_playerManager->UnlockedPortraits())
            unlocked.push_back(int32_t(portrait));
    }
    // Sorting makes the grid's order independent of the order in which the managers list the
    // portraits. With 7, 2 and 5 unlocked and 5 in use, the cells become 2, 5, 7 and the current
    // index is 1.
    std::ranges::sort(unlocked);
    bool hasMatch = false;
    for (const int32_t portrait : unlocked) {
        const Ref<ProfilePictureGridCell> cell =
            m_uiViewAssetArchive->Create<ProfilePictureGridCell>(Ref(&m_listRootRectTransform->GetTransform()));
        if (!cell)
            return;
        // The cell is appended at the end of this pass, so the size before that is its final
        // position. The tap handler captures this number by value.
        const auto index = int32_t(m_cells.size());
        cell->Configure(portrait);
        cell->Button()->OnTap() += {this, [this, index] { Select(index); }};
        if (ChoosesGuildPortrait())
            LoadGuildIcon(this, cell, Protos::Guild::GuildPortrait(portrait));
        else
            LoadIcon(this, cell, Portrait(portrait));
        if (portrait == current) {
            hasMatch = true;
            m_currentProfileIndex = index;
            // -1 means that no starting choice is known yet. Once set, the index stays as the
            // reference against which UpdateConfirmButton compares later picks.
            if (m_initialProfileIndex == -1)
                m_initialProfileIndex = index;
        }
        m_cells.push_back(cell);
    }
    // When the current portrait is not among the unlocked ones, the first cell counts as both
    // current and initial, which keeps the two equal. With no cells at all, 0 is out of range,
    // which OnConfirm checks for.
    if (!hasMatch)
        m_currentProfileIndex = m_initialProfileIndex = 0;
}

Task<> ProfilePictureSelectViewController::LoadIcon(Ref<ProfilePictureSelectViewController> screen,
                                                    Ref<ProfilePictureGridCell> cell, Portrait portrait)
{
    // The screen may close or the grid may be rebuilt while the sprite loads, so screen and cell
    // are tested after the wait. A null sprite leaves the cell's picture as it was.
    const Ref<Sprite> icon = co_await screen->m_profileAssetArchive->GetAsync(portrait);
    if (screen && cell && icon)
        cell->SetIcon(icon);
}

Task<> ProfilePictureSelectViewController::LoadGuildIcon(Ref<ProfilePictureSelectViewController> screen,
                                                         Ref<ProfilePictureGridCell> cell,
                                                         Protos::Guild::GuildPortrait portrait)
{
    const Ref<Sprite> icon = co_await screen->m_guildPictureArchive->GetAsync(portrait);
    if (screen && cell && icon)
        cell->SetIcon(icon);
}

void ProfilePictureSelectViewController::UpdateConfirmButton()
{
    // While the FTUE is active the button's visibility is left alone, whatever is selected.
    if (m_ftueManager->FTUEIsActive())
        return;
    // There is something to confirm only when the pick differs from the start: with an initial
    // index of 1, tapping cell 2 shows the button and tapping cell 1 hides it again.
    m_confirmButton->GetSceneObject().SetActive(m_currentProfileIndex != m_initialProfileIndex);
}

void ProfilePictureSelectViewController::Select(int32_t index)
{
    m_currentProfileIndex = index;
    if (ChoosesGuildPortrait()) {
        // A guild's picture is taken at the tap; the guild screen keeps it for its next create or edit.
        if (index >= 0 && size_t(index) < m_cells.size())
            m_guildsManager->SetGuildPhoto(Protos::Guild::GuildPortrait(m_cells[size_t(index)]->PictureID()));
        return;
    }
    // The signal carries the grid position, not the portrait id: picking 7 from 2, 5, 7 sends
    // index 2.
    m_signalBus->Fire(NarrativeActionWasTakenSignal{NarrativeStoryCommandArgument::AvatarSelected, index});
    UpdateConfirmButton();
    for (size_t each = 0; each < m_cells.size(); ++each)
        m_cells[each]->SetSelected(int32_t(each) == index);
}

// The narrative signal goes out before any check, so it fires even when no portrait is then sent.
// Guild portraits stop short of the player manager, since Select has already passed them on. The
// screen stays open until a result signal arrives.
void ProfilePictureSelectViewController::OnConfirm()
{
    m_signalBus->Fire(NarrativeActionWasTakenSignal{NarrativeStoryCommandArgument::AvatarConfirm, std::nullopt});
    if (m_currentProfileIndex < 0 || size_t(m_currentProfileIndex) >= m_cells.size())
        return;
    if (ChoosesGuildPortrait())
        return;
    m_playerManager->SetAvatarPortrait(Portrait(m_cells[size_t(m_currentProfileIndex)]->PictureID()));
}

void ProfilePictureSelectViewController::OnSignalFired(const ProfilePictureDidChangeSignal&)
{
    m_signalBus->Fire(ShowUIToastSignal{Localized("ID_PROFILE_PICTURE_CHANGE_SUCCESS"), UIToastType::Success});
    // During the FTUE the screen stays open after a successful change.
    if (!m_ftueManager->FTUEIsActive())
        Dismiss();
}

void ProfilePictureSelectViewController::OnSignalFired(const ProfilePictureChangeDidFailSignal&)
{
    // There is no dismissal here, so the player can try again from the same selection.
    m_signalBus->Fire(ShowUIToastSignal{Localized("ID_PROFILE_PICTURE_CHANGE_ERROR"), UIToastType::Error});
}

void ProfilePictureSelectViewController::OnSignalFired(const GuildPictureDidChangeSignal&)
{
    Dismiss();
}

void ProfilePictureSelectViewController::BackDismiss()
{
    // Going back is tied to the dismiss button: if it is absent, hidden or disabled, the back
    // action does nothing.
    if (m_dismissButton && m_dismissButton->GetSceneObject().IsActiveInHierarchy() && !m_dismissButton->Disabled())
        UIViewController::BackDismiss();
}

} // namespace Tavro
