#pragma once

#include "engine/routine/Routine.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"
#include "social/api/SocialSignals.h"
#include "ui/screens/UIViewController.h"

#include <memory>

namespace Engine {
class Image;
class TextField;
} // namespace Engine

namespace Nerin {
class UITextView;
} // namespace Nerin

namespace Tavro {

class AddressBookService;
class CharacterPortraitArchive;
class ICharacterLoadoutManager;
class IContactGameMasterTemplates;
class IInventory;
class IPlayerManager;
class ISocialService;
class ISocializablePlayer;
class PermissionsManager;
class UIButton;

/// Adding a friend by the twelve digits of their friend code, shown and typed in groups of four; the player's own
/// code can be copied or replaced, and the camera can read another's from a QR code.
class SearchFriendViewController final : public UIViewController, public ISignalListener<FriendCodeDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<SearchFriendViewController>& type);

    void OnSignalFired(const FriendCodeDidUpdateSignal& signal) override;
    void OnInputDidChange(const std::string& text);
    void OnInviteDidTap();
    void OnFriendCodeDidTap();
    void OnChangeFriendCodeDidTap();
    void OnScanDidTap();
    /// The address-book entry: opens the import flow.
    void ImportContacts();

    bool CanInvite() const;

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    Routine ValidateAndDashifyAfterDelay(std::string text);
    void OnSearchDone(const std::string& code, const std::shared_ptr<ISocializablePlayer>& player);
    void ShowToast(const std::string& message, bool isSuccess);
    std::string Dashed(std::string_view code) const;
    Task<> SetBuddyPortraitAsync(Callback<> onComplete);

    Ref<Nerin::UITextView> m_friendCodeTextView;
    Ref<Engine::Image> m_buddyPortraitImage;
    Ref<Nerin::UITextView> m_codenameTextView;
    Ref<Nerin::UITextView> m_buddyTextView;
    Ref<Engine::TextField> m_inputField;
    Ref<UIButton> m_inviteButton;
    int32_t m_friendCodeLength = 12;
    Ref<IPlayerManager> m_player;
    Ref<IInventory> m_inventory;
    Ref<ISocialService> m_socialService;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IContactGameMasterTemplates> m_contactGameMasterTemplates;
    Ref<CharacterPortraitArchive> m_botPortraitAssetArchive;
    Ref<PermissionsManager> m_permissionsManager;
    Ref<SceneObject> m_addressBookView; ///< Shown only while the import may be offered.
    Ref<AddressBookService> m_addressBookService;
    std::string m_dashlessContent;
};

} // namespace Tavro
