/*
 * Turns contacts into ready-made rows and feeds them to a recycling list. SetInvitableContacts
 * starts BuildRows, which computes each row's texts and click action, fills both the full and the
 * displayed vector, reloads the list and completes the promise. Search, removal and
 * SetDisplayedInvitableContacts then change the displayed vector and reload, and the list reads it
 * back through GetNumberOfCells and GetCellView. ContactListScroller::Initialize must run before
 * contacts are set, as the rows use its localization service and their clicks its callbacks.
 */
#include "platform/social/screens/addressbook/ContactListScroller.h"

#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/Label.h"
#include "foundation/logging/Log.h"
#include "platform/social/onboarding/LocalizationManager.h"
#include "platform/social/screens/LocalizedText.h"
#include "platform/social/screens/TruncateTextUtil.h"
#include "ui/kit/UITextView.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
namespace Log = Debugging::Log;
namespace Assert = Debugging::Assert;

namespace {

/// Removes every character outside the basic multilingual plane, which UTF-16 writes as a surrogate pair.
std::string WithoutSurrogates(std::string_view text)
{
    // Works on whole code points, so a character is either kept or dropped and never halved: "Ann"
    // followed by U+1F600 becomes "Ann", while U+00E9 stays.
    std::u32string points = Text::ToCodePoints(text);
    std::erase_if(points, [](char32_t point) { return point > 0xFFFF; });
    return Text::FromCodePoints(points);
}

/// The first user-perceived character.
std::string FirstTextElement(const std::string& text)
{
    if (text.empty())
        return {};
    const icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::BreakIterator> graphemes(
        icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status))
        return text.substr(0, 1);
    // ICU counts in UTF-16 units, so the boundary is applied to the UnicodeString and not to the
    // UTF-8 input. For "e" followed by the combining accent U+0301 the first boundary is 2, and
    // both code points are kept as one character. DONE means no further boundary, and then the
    // whole text is taken.
    graphemes->setText(unicode);
    const int32_t end = graphemes->following(0);
    std::string first;
    unicode.tempSubString(0, end == icu::BreakIterator::DONE ? unicode.length() : end).toUTF8String(first);
    return first;
}

/// Cut to the template's label, so that a row never lays its text out again.
std::string FitTo(const Ref<Nerin::UITextView>& label, const std::string& text)
{
    // With no label to measure against, the text is returned uncut.
    const Ref<Label> target = label ? label->GetLabel() : nullptr;
    return target ? TruncateTextUtil::GetText(*target, text) : text;
}

std::string Localized(const Ref<ILocalizationManager>& localization, const char* key)
{
    // Without a localization service the key itself is shown, so callers need no null check.
    return localization ? localization->Localize(key) : std::string(key);
}

} // namespace

InvitableContactCellData::InvitableContactCellData(InvitableContact contact, Callback<> onClickInvite,
                                                   const Ref<Nerin::UITextView>& nameLabel,
                                                   const Ref<Nerin::UITextView>& contactMethodLabel,
                                                   const Ref<ILocalizationManager>& localizationManager)
    : m_contact(std::move(contact))
    , m_onClickInvite(std::move(onClickInvite))
{
    // Cutting comes last, so that it works on the characters that will be shown. Only the display
    // copy changes: m_contact.Name keeps the full name, which the search and the initial read.
    m_displayName = WithoutSurrogates(m_contact.Name);
    if (RtlExt::IsRtl(m_displayName))
        RtlExt::RtlFix(m_displayName);
    m_displayName = FitTo(nameLabel, m_displayName);
    switch (m_contact.ContactMethod) {
    case ContactMethod::Sms:
        Assert::That(!m_contact.PhoneNumbers.empty(), "Contact with id {0} has contact method SMS but no phone",
                     m_contact.ContactId);
        // The empty test is repeated after the assertion so that front() is not called on an empty
        // vector should execution continue; the row then shows no address. The e-mail case does
        // the same.
        m_displayContactMethod = m_contact.PhoneNumbers.empty() ? "" : m_contact.PhoneNumbers.front();
        break;
    case ContactMethod::Email:
        Assert::That(!m_contact.Emails.empty(), "Contact with id {0} has contact method email but no emails",
                     m_contact.ContactId);
        m_displayContactMethod = m_contact.Emails.empty() ? "" : m_contact.Emails.front();
        break;
    case ContactMethod::Multiple:
        // A contact with several methods shows a general label in place of one address.
        m_displayContactMethod = Localized(localizationManager, MultipleContactMethodKey);
        break;
    default:
        Assert::Fail("Missing or unrecognized contact method for a contact.");
    }
    m_displayContactMethod = FitTo(contactMethodLabel, m_displayContactMethod);
    switch (m_contact.ContactType) {
    // This grouping has to match ClickFor: these two types get the game invitation text and the
    // game callback, CallingGamePlayer gets the other text and the friend callback.
    case ContactType::NotGamePlayer:
    case ContactType::OtherGamePlayer:
        m_inviteText = Text::ToUpper(Localized(localizationManager, NotGamePlayerInviteKey));
        break;
    case ContactType::CallingGamePlayer:
        m_inviteText = Text::ToUpper(Localized(localizationManager, CallingGamePlayerInviteKey));
        break;
    default:
        Assert::Fail("Unexpected contact type {0}", EnumName(m_contact.ContactType));
    }
}

bool InvitableContactCellData::MatchesSearchString(const std::string& searchString) const
{
    // Compares with the contact's own data, not the display texts. A name cut on screen is still
    // found by its hidden end, and a row showing the general label is found by any of its numbers
    // or addresses.
    const auto matches = [&](const std::string& text) { return Text::ContainsIgnoreCase(text, searchString); };
    return searchString.empty() || matches(m_contact.Name) || std::ranges::any_of(m_contact.Emails, matches)
           || std::ranges::any_of(m_contact.PhoneNumbers, matches);
}

void InvitableContactCellView::Describe(TypeBuilder<InvitableContactCellView>& type)
{
    type.Field<&InvitableContactCellView::m_nameText>()
        .Field<&InvitableContactCellView::m_contactMethodText>()
        .Field<&InvitableContactCellView::m_rectTransform>(Optional)
        .Field<&InvitableContactCellView::m_inviteButtonText>()
        .Field<&InvitableContactCellView::m_newPlayerDot>()
        .Field<&InvitableContactCellView::m_callingGameBadge>()
        .Field<&InvitableContactCellView::m_otherGameBadge>()
        .Field<&InvitableContactCellView::m_nonPlayerBadge>()
        .Field<&InvitableContactCellView::m_initialText>()
        .Method<&InvitableContactCellView::OnClickInvite>();
}

void InvitableContactCellView::Initialize(const Ref<SceneObject>& appPlayerIconPrefab)
{
    if (m_isInitialized)
        return;
    // Set before the prefab is tested, so the first call decides: if it passes no prefab, a later
    // call with one places nothing.
    m_isInitialized = true;
    if (appPlayerIconPrefab)
        Instantiate(appPlayerIconPrefab, Ref<Transform>(&m_callingGameBadge->GetTransform()));
}

void InvitableContactCellView::SetContent(const InvitableContactCellData& contact)
{
    const InvitableContact& info = contact.InvitableContactInfo();
    m_nameText->SetText(contact.DisplayName());
    // Cells are reused for other rows, so the dot and badges are set both on and off; switching on
    // alone would leave the former row's badge showing.
    m_newPlayerDot->SetActive(info.IsNewlySignedUp);
    m_callingGameBadge->SetActive(info.ContactType == ContactType::CallingGamePlayer);
    m_otherGameBadge->SetActive(info.ContactType == ContactType::OtherGamePlayer);
    m_nonPlayerBadge->SetActive(info.ContactType == ContactType::NotGamePlayer);
    // The initial comes from the original name, so it can be a character that WithoutSurrogates
    // removed from the display name.
    if (info.ContactType == ContactType::NotGamePlayer)
        m_initialText->SetText(FirstTextElement(info.Name));
    m_contactMethodText->SetText(contact.DisplayContactMethod());
    m_inviteButtonText->SetText(contact.InviteText());
    // Replaces the former row's action, so that a click on a reused cell invites the contact now
    // shown.
    m_onClickInvite = contact.OnClickInvite();
}

void InvitableContactCellView::OnClickInvite()
{
    m_onClickInvite();
}

void ContactListScroller::Describe(TypeBuilder<ContactListScroller>& type)
{
    type.Field<&ContactListScroller::m_contactCellViewPrefab>().Field<&ContactListScroller::m_recyclingList>();
}

void ContactListScroller::Initialize(const ServiceLocator& serviceLocator,
                                     Callback<void(const InvitableContact&)> onFriendInvite,
                                     Callback<void(const InvitableContact&)> onGameInvite,
                                     Ref<SceneObject> appPlayerIcon)
{
    m_localizationManager = serviceLocator.TryGet<ILocalizationManager>();
    m_onFriendInvite = std::move(onFriendInvite);
    m_onGameInvite = std::move(onGameInvite);
    m_appPlayerIcon = std::move(appPlayerIcon);
    // The height is read once from the template and used for all rows. It stays 0 if the template
    // has no RectTransform.
    if (const Ref<RectTransform> rect = m_contactCellViewPrefab->GetComponent<RectTransform>())
        m_cellViewHeight = rect->GetRect().height;
    // Comes last, so that the height is in place before the list can ask this source for sizes.
    m_recyclingList->SetSource(this);
}

Callback<> ContactListScroller::ClickFor(const InvitableContact& contact)
{
    switch (contact.ContactType) {
    case ContactType::NotGamePlayer:
    case ContactType::OtherGamePlayer:
        // The contact is captured by value, because the action outlives the vector BuildRows reads
        // from. The callback is read from the member at click time.
        return {this, [this, contact] { m_onGameInvite(contact); }};
    case ContactType::CallingGamePlayer:
        return {this, [this, contact] { m_onFriendInvite(contact); }};
    default:
        return {this, [type = contact.ContactType] { Assert::Fail("Unexpected contact type {0}", EnumName(type)); }};
    }
}

Future<std::vector<InvitableContactCellData>>
ContactListScroller::SetInvitableContacts(std::vector<InvitableContact> invitableContacts)
{
    Future<std::vector<InvitableContactCellData>> future;
    StartRoutine(
        BuildRows(std::move(invitableContacts), Promise<std::vector<InvitableContactCellData>>::Create(future)));
    return future;
}

// Both parameters are taken by value so that they live in the coroutine and survive its pauses; a
// reference to the caller's vector could dangle after the first co_await.
Routine ContactListScroller::BuildRows(std::vector<InvitableContact> contacts,
                                       Promise<std::vector<InvitableContactCellData>> promise)
{
    const Ref<Nerin::UITextView> nameLabel = m_contactCellViewPrefab->NameLabel();
    const Ref<Nerin::UITextView> methodLabel = m_contactCellViewPrefab->ContactMethodLabel();
    std::vector<InvitableContactCellData> rows;
    rows.reserve(contacts.size());
    for (size_t index = 0; index < contacts.size(); ++index) {
        rows.emplace_back(contacts[index], ClickFor(contacts[index]), nameLabel, methodLabel, m_localizationManager);
        // Pauses after each full batch, but not after the last row. With 100 rows per batch, 250
        // contacts pause after rows 100 and 200, and 200 contacts pause just once, after row 100.
        if ((index + 1) % ComputationsPerYield == 0 && index + 1 < contacts.size())
            co_await NextFrame();
    }
    // The stores are filled and the list reloaded before the promise completes, so whoever waits
    // on it finds AllContacts up to date. The rows are copied twice and moved only at the end,
    // when they are no longer needed here.
    m_allInvitableContactsData = rows;
    m_displayedInvitableContacts = rows;
    Reload();
    promise.CompleteSucceeded(std::move(rows));
}

void ContactListScroller::SearchContacts(const std::string& searchString)
{
    // Filters the full list and not the displayed one, so shortening the search text brings rows
    // back. An empty text shows them all.
    std::vector<InvitableContactCellData> found;
    for (const InvitableContactCellData& row : m_allInvitableContactsData)
        if (row.MatchesSearchString(searchString))
            found.push_back(row);
    m_displayedInvitableContacts = std::move(found);
    Reload();
}

void ContactListScroller::RemoveContactWithId(const std::string& contactId)
{
    const size_t removed = std::erase_if(m_allInvitableContactsData, [&](const InvitableContactCellData& row) {
        return row.InvitableContactInfo().ContactId == contactId;
    });
    // The id is the contact's e-mail address or phone number, which stays out of the log.
    Log::Verbose("Removed {0} contacts", removed);
    // Shows all remaining rows, so an earlier search no longer applies until SearchContacts is
    // called again.
    m_displayedInvitableContacts = m_allInvitableContactsData;
    Reload();
}

void ContactListScroller::SetDisplayedInvitableContacts(std::vector<InvitableContactCellData> contactsToDisplay)
{
    // The full list is left alone, so the next search or removal replaces these rows.
    m_displayedInvitableContacts = std::move(contactsToDisplay);
    Reload();
}

void ContactListScroller::Reload()
{
    m_recyclingList->ReloadData(0);
}

int ContactListScroller::GetNumberOfCells(RecyclingList&)
{
    return int(m_displayedInvitableContacts.size());
}

float ContactListScroller::GetCellViewSize(RecyclingList&, int)
{
    return m_cellViewHeight;
}

Ref<RecycledCell> ContactListScroller::GetCellView(RecyclingList& list, int dataIndex, int)
{
    // An index outside the displayed rows gives no cell: with 3 rows, 0 to 2 pass and 3 returns
    // null.
    if (dataIndex < 0 || size_t(dataIndex) >= m_displayedInvitableContacts.size())
        return nullptr;
    const Ref<InvitableContactCellView> cell = list.ObtainCell(m_contactCellViewPrefab).As<InvitableContactCellView>();
    if (!cell)
        return nullptr;
    cell->GetSceneObject().SetName(fmt::format("Cell {0}", dataIndex));
    // Runs for reused cells too, where it returns at once; SetContent does the work that differs
    // by row.
    cell->Initialize(m_appPlayerIcon);
    cell->SetContent(m_displayedInvitableContacts[size_t(dataIndex)]);
    return cell;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
