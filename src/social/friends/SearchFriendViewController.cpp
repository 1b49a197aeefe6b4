/*
 * Takes a friend code from the input field or the clipboard, holds it to the right length, shows
 * it with dashes and offers a friend request to the player it names. Edits run through
 * OnInputDidChange, which starts a routine that sets the invite button and rewrites the field at
 * the end of the frame. A tap on that button searches for the code, and a found player leads to a
 * request whose outcome becomes a toast and a signal. m_dashlessContent holds the last accepted
 * digits, so an edit that leaves them the same does nothing.
 */
#include "social/friends/SearchFriendViewController.h"

#include "social/addressbook/AddressBookService.h"

#include "account/api/player/IPlayerManager.h"
#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "core/api/permissions/Permission.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/ports/Clipboard.h"
#include "engine/ports/Ports.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "engine/ui/widgets/TextField.h"
#include "inventory/api/IInventory.h"
#include "missions/api/narrative/IContactGameMasterTemplates.h"
#include "robots/art/CharacterPrefabArchives.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/ISocialService.h"
#include "social/api/friends/ISocializablePlayer.h"
#include "social/friends/FriendCodeActions.h"
#include "social/friends/ProfileQRScanViewController.h"
#include "ui/api/toasts/UIToastType.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsManager.h"

namespace Tavro {

using Self = SearchFriendViewController;

namespace {

constexpr std::string_view DASH = "-";
/// A copied code in its shown form has this many groups.
constexpr size_t SHOWN_GROUPS = 3;

// Codes are compared and measured in this form, so typed and pasted ones count alike:
// 1234-5678-9012 becomes 123456789012.
std::string WithoutDashes(std::string_view text)
{
    return Engine::Text::Replace(text, DASH, "");
}

// Without a clipboard port the result is empty, which fails the length test in ConfigureViews like
// any other unfit text.
std::string ClipboardText()
{
    const Engine::IClipboard* clipboard = Engine::Ports::Find<Engine::IClipboard>();
    return clipboard ? clipboard->Text() : std::string();
}

} // namespace

// Only the two address-book members are bound as Optional, and both are tested before each use.
void SearchFriendViewController::Describe(TypeBuilder<SearchFriendViewController>& type)
{
    type.Field<&Self::m_friendCodeTextView>()
        .Field<&Self::m_buddyPortraitImage>()
        .Field<&Self::m_codenameTextView>()
        .Field<&Self::m_buddyTextView>()
        .Field<&Self::m_inputField>()
        .Field<&Self::m_inviteButton>()
        .Field<&Self::m_friendCodeLength>()
        .Inject(&Self::m_player)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_socialService)
        .Inject(&Self::m_loadoutManager)
        .Inject(&Self::m_contactGameMasterTemplates)
        .Inject(&Self::m_botPortraitAssetArchive)
        .Inject(&Self::m_permissionsManager)
        .Field<&Self::m_addressBookView>(Optional)
        .Inject(&Self::m_addressBookService, Optional)
        .Method<&Self::ImportContacts>()
        .Method<&Self::OnInputDidChange>()
        .Method<&Self::OnFriendCodeDidTap>()
        .Method<&Self::OnChangeFriendCodeDidTap>()
        .Method<&Self::OnScanDidTap>();
}

// Each handler added here is removed in ViewWillUnload; the two lists must stay in step.
void SearchFriendViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_inviteButton->OnTap() += {this, &Self::OnInviteDidTap};
    m_inputField->ValueChanged += {this, &Self::OnInputDidChange};
}

void SearchFriendViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_inviteButton->OnTap() -= {this, &Self::OnInviteDidTap};
    m_inputField->ValueChanged -= {this, &Self::OnInputDidChange};
}

std::string SearchFriendViewController::Dashed(std::string_view code) const
{
    return FriendCodeActions::Dashed(code, m_friendCodeLength);
}

void SearchFriendViewController::ConfigureViews()
{
    // A code copied in its shown form, 1234-5678-9012, is pasted by itself.
    const std::string clipboard = ClipboardText();
    // Three groups and twelve digits plus two dashes make 14 characters. A plain run of 14 digits
    // has the length but only one group, so it is not pasted.
    const bool isShownCode =
        Engine::Text::Split(clipboard, '-').size() == SHOWN_GROUPS && std::ssize(clipboard) == m_friendCodeLength + 2;
    // Either text takes the same path as typing, so the clipboard's code reaches the field only
    // when the routine writes it at the end of the frame.
    OnInputDidChange(isShownCode ? clipboard : m_inputField->GetText());
    m_inputField->SetContentType(TextContentType::IntegerNumber);
    m_friendCodeTextView->SetText(Dashed(m_socialService->FriendCode()));
    m_codenameTextView->SetText(m_player->Codename());
    const auto buddy = m_loadoutManager->BuddyCharacter().Character;
    // A buddy without contact data leaves the name's text as it was.
    if (const ContactCharacterData* data = m_contactGameMasterTemplates->TryGetContactCharacterData(buddy))
        m_buddyTextView->SetText(data->Name);
    // The portrait arrives later than the rest of the view, so the layout is done again once it is
    // set.
    SetBuddyPortraitAsync({this, [this] { Relayout(); }});
    if (m_addressBookView)
        m_addressBookView->SetActive(m_addressBookService && m_addressBookService->AddressBookImportEnabled());
}

void SearchFriendViewController::ImportContacts()
{
    if (m_addressBookService)
        m_addressBookService->OpenAddressBook();
}

// The image is taken into a local before the wait, so the code after it does not read the member
// again. onComplete runs even when no portrait was found.
Task<> SearchFriendViewController::SetBuddyPortraitAsync(Callback<> onComplete)
{
    const Ref<Engine::Image> image = m_buddyPortraitImage;
    const Ref<Engine::Sprite> portrait =
        co_await m_botPortraitAssetArchive->GetAsync(m_loadoutManager->BuddyCharacter().Character);
    if (portrait && image)
        image->SetSprite(portrait);
    if (onComplete)
        onComplete();
}

void SearchFriendViewController::OnInputDidChange(const std::string& text)
{
    std::string digits = WithoutDashes(text);
    // Comparing without dashes drops edits that touch only the dashes. The routine stores the
    // digits before it rewrites the field, so its own rewrite would be dropped here too.
    if (digits == m_dashlessContent)
        return;
    std::string shown = text;
    // Cuts surplus digits at once rather than at the end of the frame: 1234-5678-90123 has 13
    // digits, is cut to 123456789012 and is shown as 1234-5678-9012.
    if (std::ssize(digits) > m_friendCodeLength) {
        digits.resize(static_cast<size_t>(m_friendCodeLength));
        shown = Dashed(digits);
        m_inputField->SetTextSilently(shown);
    }
    StartRoutine(ValidateAndDashifyAfterDelay(std::move(shown)));
}

// Takes the text by value because the routine goes on after its caller has returned, when a
// reference to the caller's string would no longer be good.
Routine SearchFriendViewController::ValidateAndDashifyAfterDelay(std::string text)
{
    co_await EndOfFrame();
    m_inputField->SetCaret(m_inputField->GetText().size());
    const std::string digits = WithoutDashes(text);
    const bool isBlank = Engine::Text::Trim(Sanitized(text)).empty();
    // Only the full length enables the button: eleven digits leave it off. The blank test is
    // needed as well, since twelve spaces would have the right length.
    m_inviteButton->SetInteractable(!isBlank && std::ssize(digits) == m_friendCodeLength);
    m_dashlessContent = digits;
    m_inputField->SetTextSilently(Dashed(digits));
    // The dashes lengthen the text, twelve digits becoming 14 characters, so the caret is moved to
    // the end a second time.
    m_inputField->SetCaret(m_inputField->GetText().size());
}

// The button's state is the single record of whether the code is complete; the routine sets it, so
// it lags behind an edit until the end of the frame.
bool SearchFriendViewController::CanInvite() const
{
    return m_inviteButton->IsInteractable();
}

void SearchFriendViewController::OnInviteDidTap()
{
    const std::string code = WithoutDashes(Sanitized(m_inputField->GetText()));
    // The player's own code is caught here, before any search is sent, and the field is emptied.
    if (code == m_socialService->FriendCode()) {
        m_inputField->SetTextSilently("");
        ShowToast(Localized("ID_ADD_FRIEND_ERROR_FRIEND_YOURSELF"), false);
        return;
    }
    // The code is captured by value, since the answer may come after this method has returned.
    m_socialService->SearchFriend(
        code, {this, [this, code](const std::shared_ptr<ISocializablePlayer>& player) { OnSearchDone(code, player); }});
}

// A null player means that the search found nobody; the flow then ends with a toast and no signal
// is fired.
void SearchFriendViewController::OnSearchDone(const std::string& code,
                                              const std::shared_ptr<ISocializablePlayer>& player)
{
    if (!player) {
        ShowToast(Localized("ID_FRIENDS_FRIEND_CODE_NOT_FOUND"), false);
        return;
    }
    // The player's id is copied into the callback, because the player reference is only promised
    // for the length of this call.
    FriendCodeActions::OfferRequest(
        *this, *m_socialService, code, *player,
        {this, [this, playerId = player->PlayerId()](bool success, const std::string& message) {
             ShowToast(message, success);
             // After a failure too, so that the outgoing invites reload.
             m_signalBus->Fire(DidFriendInviteSendSignal{.PlayerID = playerId});
         }});
}

void SearchFriendViewController::ShowToast(const std::string& message, bool isSuccess)
{
    FriendCodeActions::Toast(*m_signalBus, message, isSuccess);
}

void SearchFriendViewController::OnFriendCodeDidTap()
{
    FriendCodeActions::CopyOwnCode(*m_socialService, *m_signalBus, m_friendCodeLength);
}

void SearchFriendViewController::OnChangeFriendCodeDidTap()
{
    FriendCodeActions::AskForNewCode(*this, *m_socialService);
}

void SearchFriendViewController::OnScanDidTap()
{
    FriendCodeActions::OpenScanner(*this, *m_permissionsManager);
}

// Keeps the shown code current after a replacement without configuring the whole view again.
void SearchFriendViewController::OnSignalFired(const FriendCodeDidUpdateSignal& signal)
{
    m_friendCodeTextView->SetText(Dashed(signal.Code));
}

} // namespace Tavro
