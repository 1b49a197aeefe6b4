/*
 * Declares the portrait selection screen and its grid cell, used for either the player's or a
 * guild's picture. Prepare stores which of the two is meant, and the grid is then generated from
 * the matching unlocked portraits. Each cell carries its portrait as a plain integer, while the
 * screen remembers the selection by position in its cell list. Signals for a finished or failed
 * change come back to the screen, which reacts to them instead of waiting on the call.
 */
#pragma once

#include "account/api/profile/IProfilePictureSelectScreen.h"
#include "protocol/Protos.h"
#include "protocol/guild/GuildAvatarFwd.h"
#include "protocol/player/AvatarFwd.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "social/api/SocialSignals.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIViewController.h"

namespace Engine {
class Image;
class RectTransform;
class Sprite;
} // namespace Engine

namespace Tavro {

class IFTUEState;
class IPlayerManager;
class IGuildProfilePictureAssetArchive;
class IGuildsManager;
class ProfilePictureAssetArchive;
class UIButton;
class UIViewFactory;

/// One portrait of the selection's grid.
class ProfilePictureGridCell final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<ProfilePictureGridCell>& type);

    // An integer because one cell type serves two portrait enums; the screen casts it back to the
    // enum that fits its location.
    int32_t PictureID() const { return m_pictureID; }
    void Configure(int32_t pictureID);
    void SetIcon(Ref<Sprite> icon);
    void SetSelected(bool isSelected);
    const Ref<UIButton>& Button() const { return m_button; }

private:
    int32_t m_pictureID = 0;
    Ref<Image> m_icon;
    // May be null, as it is an optional field.
    Ref<SceneObject> m_selectedMark;
    Ref<UIButton> m_button;
};

/// The portraits the player has unlocked, to pick the profile's picture from.
class ProfilePictureSelectViewController final : public UIViewController,
                                                 public IProfilePictureSelectScreen,
                                                 public ISignalListener<ProfilePictureDidChangeSignal>,
                                                 public ISignalListener<ProfilePictureChangeDidFailSignal>,
                                                 public ISignalListener<GuildPictureDidChangeSignal> {
public:
    static void Describe(TypeBuilder<ProfilePictureSelectViewController>& type);

    // Only stores the location, so call it before the views are configured: the grid is filled
    // from the location known at that moment. Without a call the screen works on the player's
    // profile.
    void Prepare(PictureSelectLocation location) override { m_pictureSelectLocation = location; }
    const Ref<UIButton>& ConfirmButton() const { return m_confirmButton; }
    const Ref<UIButton>& DismissButton() const { return m_dismissButton; }
    void BackDismiss() override;

    void OnSignalFired(const ProfilePictureDidChangeSignal& signal) override;
    void OnSignalFired(const ProfilePictureChangeDidFailSignal& signal) override;
    void OnSignalFired(const GuildPictureDidChangeSignal& signal) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void UpdateProfilePictureCells();
    void GenerateCells();
    void UpdateConfirmButton();
    void Select(int32_t index);
    void OnConfirm();
    // Both loaders are static and take Refs, so the coroutine keeps its own references and can
    // test them after the wait.
    static Task<> LoadIcon(Ref<ProfilePictureSelectViewController> screen, Ref<ProfilePictureGridCell> cell,
                           Protos::Player::AvatarPortrait portrait);
    static Task<> LoadGuildIcon(Ref<ProfilePictureSelectViewController> screen, Ref<ProfilePictureGridCell> cell,
                                Protos::Guild::GuildPortrait portrait);
    bool ChoosesGuildPortrait() const;

    Ref<RectTransform> m_listRootRectTransform;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_dismissButton;
    Ref<UIViewFactory> m_uiViewAssetArchive;
    Ref<IPlayerManager> m_playerManager;
    Ref<IFTUEState> m_ftueManager;
    Ref<ProfilePictureAssetArchive> m_profileAssetArchive;
    // This and the guild picture archive are injected as optional; guild mode needs both.
    Ref<IGuildsManager> m_guildsManager;
    Ref<IGuildProfilePictureAssetArchive> m_guildPictureArchive;
    Protos::Player::AvatarPortrait m_currentPortrait{};
    int32_t m_currentProfileIndex = 0;
    // -1 until the grid has been generated; afterwards the position that the confirm button treats
    // as unchanged.
    int32_t m_initialProfileIndex = -1;
    std::vector<Ref<ProfilePictureGridCell>> m_cells;
    PictureSelectLocation m_pictureSelectLocation = PictureSelectLocation::PlayerProfile;
};

} // namespace Tavro
