#pragma once

#include "assets/views/AsyncImageView.h"
#include "protocol/Protos.h"
#include "protocol/player/AvatarFwd.h"
#include "signals/ISignalListener.h"
#include "signals/PlayerSignals.h"
#include "signals/TemplateSignals.h"

namespace Engine {
class Image;
}

namespace Tavro {

class IAvatarPortraitTemplates;
class IPlayerManager;
class ProfilePictureAssetArchive;

/// A portrait by its key, in a bar or a list cell.
class AvatarImageView final : public AsyncImageView {
public:
    static void Describe(TypeBuilder<AvatarImageView>& type);

    using AsyncImageView::SetImage;
    void SetImage(Protos::Player::AvatarPortrait portrait);

private:
    Ref<ProfilePictureAssetArchive> m_portraitImageAssetArchive;
};

/// A portrait on an image of its own; the last request wins.
class AvatarImageUIView : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<AvatarImageUIView>& type);

    void SetPortraitImage(Protos::Player::AvatarPortrait portrait);

protected:
    void OnAwake() override;

private:
    static Task<> Load(Ref<AvatarImageUIView> view, Protos::Player::AvatarPortrait portrait, int32_t taskID);

    Ref<Image> m_avatarImage;
    Ref<ProfilePictureAssetArchive> m_portraitImageAssetArchive;
    int32_t m_updateImageTaskID = 0;
};

/// Always the player's own portrait, kept up to date.
class PlayerAvatarImageView final
    : public AvatarImageUIView,
      public ISignalListener<ProfilePictureDidChangeSignal>,
      public ISignalListener<GameMasterTemplateDidUpdateSignal<IAvatarPortraitTemplates>> {
public:
    static void Describe(TypeBuilder<PlayerAvatarImageView>& type);

    void OnSignalFired(const ProfilePictureDidChangeSignal&) override { Refresh(); }
    void OnSignalFired(const GameMasterTemplateDidUpdateSignal<IAvatarPortraitTemplates>&) override { Refresh(); }

private:
    void OnStart() override { Refresh(); }
    void Refresh();

    Ref<IPlayerManager> m_playerManager;
};

} // namespace Tavro
