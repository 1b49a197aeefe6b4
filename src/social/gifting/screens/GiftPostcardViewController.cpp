/*
 * Shows one gift as a postcard and either sends it or opens it. One of the two Prepare calls has
 * to come before ConfigureViews, which reads the gift and the direction that they store.
 * ConfigureViews writes the texts and hooks the single main button to sending or opening. The
 * region details arrive separately: their reply sets the name, loads the picture and fades in the
 * details panel. Sending goes on to the friend chooser or raises an event for the profile, while
 * opening asks the gifting manager and then presents the rewards.
 */
#include "social/gifting/screens/GiftPostcardViewController.h"

#include "core/api/localization/LanguageUtilities.h"
#include "core/localization/StringExtensions.h"
#include "core/options/GameOptions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/geocoding/GoogleMapsHelpers.h"
#include "map/api/regions/details/IMapRegionDetailsManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "signals/SignalBus.h"
#include "social/api/friends/IFriend.h"
#include "social/api/gifting/GiftBox.h"
#include "social/api/gifting/IGiftingManager.h"
#include "social/gifting/screens/GiftingFriendsListViewController.h"
#include "ui/controls/UIButton.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/ModalIconViewController.h"
#include "ui/modals/ModalInfoContentGenerator.h"
#include "widgets/lootbox/LootBoxViewController.h"

#include <algorithm>

namespace Tavro {
namespace {

using Self = GiftPostcardViewController;
constexpr float DETAILS_FADE_SECONDS = 0.2f;

} // namespace

void GiftPostcardViewController::Describe(TypeBuilder<GiftPostcardViewController>& type)
{
    // The optional entries can be left out: the text ids have defaults in the header, and the info
    // button and the region manager are tested for null before use.
    type.Field<&Self::m_titleText>()
        .Field<&Self::m_detailsPanel>()
        .Field<&Self::m_regionRawImage>()
        .Field<&Self::m_regionNameText>()
        .Field<&Self::m_locationText>()
        .Field<&Self::m_countText>()
        .Field<&Self::m_confirmButtonText>()
        .Field<&Self::m_viaFriendText>()
        .Field<&Self::m_sendOpenGiftButton>()
        .Field<&Self::m_poiInfoButton>(Optional)
        .Field<&Self::m_sendGiftTextID>(Optional)
        .Field<&Self::m_receivedGiftTextID>(Optional)
        .Field<&Self::m_sentByTextID>(Optional)
        .Field<&Self::m_openTextID>(Optional)
        .Field<&Self::m_infoModalDismissButtonTextID>(Optional)
        .Inject(&Self::m_regionDetailsManager, Optional)
        .Inject(&Self::m_giftingManager)
        .Inject(&Self::m_gameOptions);
}

void GiftPostcardViewController::Prepare(const GiftItem& giftItem, int32_t count, bool sendingGift,
                                         GiftsModalPresentLocation location)
{
    m_giftItem = giftItem;
    m_count = count;
    m_sendingGift = sendingGift;
    m_presentLocation = location;
    AskRegionDetails();
}

void GiftPostcardViewController::Prepare(const std::shared_ptr<IFriend>& friendRecord, bool sendingGift)
{
    const auto& boxes = friendRecord->GiftBoxes();
    // Picks the first box that exists and is still closed. With a null entry, an opened box and a
    // closed box, that is the third.
    const auto unopened = std::ranges::find_if(boxes, [](const auto& box) { return box && !box->HasOpened(); });
    if (unopened == boxes.end()) {
        // Set before Dismiss, so that a later ConfigureViews returns early and doesn't set up a
        // screen that has no gift.
        m_closesAtOnce = true;
        Dismiss();
        return;
    }
    m_friend = friendRecord;
    m_giftBox = *unopened;
    m_giftItem = m_giftBox->Item();
    // This path doesn't set m_count, which starts at 0, and ConfigureViews still writes it; hiding
    // the label keeps "x0" off the screen.
    m_countText->GetSceneObject().SetActive(false);
    m_sendingGift = sendingGift;
    AskRegionDetails();
}

void GiftPostcardViewController::AskRegionDetails()
{
    // Without a place or a manager nothing is asked, and the details panel stays transparent,
    // because it is the reply that leads to its fade-in.
    if (m_giftItem.PoiGift && m_regionDetailsManager)
        m_regionDetailsManager->GetRegionDetails(*m_giftItem.PoiGift, {this, &Self::OnRegionDetailsReceived});
}

void GiftPostcardViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_poiInfoButton)
        m_poiInfoButton->OnTap() += {this, &Self::OnInfoButtonTapped};
}

void GiftPostcardViewController::ViewWillUnload()
{
    if (m_poiInfoButton)
        m_poiInfoButton->OnTap() -= {this, &Self::OnInfoButtonTapped};
    // The reverse of ViewWillLoad: the base class loads first and unloads last.
    UIViewController::ViewWillUnload();
}

void GiftPostcardViewController::ConfigureViews()
{
    if (m_closesAtOnce)
        return;
    m_countText->SetText("x{0}", m_count);
    if (m_sendingGift) {
        const std::string text = Localized(m_sendGiftTextID);
        m_titleText->SetText(text);
        m_confirmButtonText->SetText(text);
        m_viaFriendText->GetSceneObject().SetActive(false);
        m_sendOpenGiftButton->OnTap() += {this, &Self::OnConfirmButtonTapped};
    } else {
        m_titleText->SetText(Localized(m_receivedGiftTextID));
        m_confirmButtonText->SetText(Localized(m_openTextID));
        // The name is empty when a gift was prepared for opening without a friend, which the first
        // Prepare allows.
        m_viaFriendText->SetText(Localized(m_sentByTextID, {m_friend ? m_friend->Codename() : std::string()}));
        m_viaFriendText->GetSceneObject().SetActive(true);
        m_sendOpenGiftButton->OnTap() += {this, &Self::OnOpenButtonTapped};
    }
    // Stays transparent until SetRegionImage fades it in, when the details are there to show.
    m_detailsPanel->SetOpacity(0);
    if (m_giftItem.PoiGift) {
        const auto& place = m_giftItem.PoiGift->LatLng;
        const auto language = static_cast<LanguageUtilities::Language>(m_gameOptions->CurrentOptions().ChosenLanguage);
        ShowPlaceName(this, place.Latitude, place.Longitude,
                      std::string(LanguageUtilities::LookupLanguageCode(language)));
    }
}

Task<> GiftPostcardViewController::ShowPlaceName(Ref<GiftPostcardViewController> screen, double latitude,
                                                 double longitude, std::string languageCode)
{
    // The method is static and takes its arguments by value, so the coroutine keeps its own copies
    // across this wait and doesn't lean on the caller's locals.
    const std::string name =
        co_await S2CellUtilities::S2LatLngToFormattedAddressAsync(latitude, longitude, std::move(languageCode));
    // Tested after the wait, as the screen may have gone while the address was being looked up.
    if (screen)
        screen->m_locationText->SetText(name);
}

void GiftPostcardViewController::OnRegionDetailsReceived(const GetRegionDetailsResult& result)
{
    if (!result.Details)
        return;
    m_regionDetails = result.Details;
    m_regionNameText->SetText(m_regionDetails->Name);
    const std::string& url = m_regionDetails->ImageURL;
    // With no picture to load, SetRegionImage is still called with null, since it is also what
    // reveals the panel with the name.
    if (url.empty() || !m_regionDetailsManager) {
        SetRegionImage(nullptr);
        return;
    }
    // Prefers the region id of the gift's own place and falls back to the one in the reply.
    m_regionDetailsManager->DownloadPOIImage(m_giftItem.PoiGift ? m_giftItem.PoiGift->RegionID : result.RegionID, url,
                                             {this, [this](const Ref<Texture>& texture) {
                                                  m_downloadedPOIImageTexture = texture;
                                                  SetRegionImage(texture);
                                              }});
}

void GiftPostcardViewController::SetRegionImage(const Ref<Texture>& texture)
{
    if (!texture) {
        // Only the picture is hidden; the panel around it fades in either way.
        m_regionRawImage->SetOpacity(0);
    } else {
        m_regionRawImage->SetTexture(texture, true);
        m_regionRawImage->SetOpacity(1);
    }
    m_detailsPanel->FadeIn(DETAILS_FADE_SECONDS);
}

void GiftPostcardViewController::OnConfirmButtonTapped()
{
    switch (m_presentLocation) {
    case GiftsModalPresentLocation::Inventory: {
        // A copy for the lambda, so the chooser gets this gift whatever m_giftItem holds by the
        // time it is prepared.
        const GiftItem item = m_giftItem;
        Present<GiftingFriendsListViewController>(
            true, {this, [item](GiftingFriendsListViewController& chooser) { chooser.Prepare(item); }});
        break;
    }
    case GiftsModalPresentLocation::PlayerProfile:
        // Only raises the event: sending is up to the subscriber, and the postcard stays open
        // until it is dismissed.
        m_sendGiftFromProfile();
        break;
    default:
        break;
    }
}

void GiftPostcardViewController::OnOpenButtonTapped()
{
    if (!m_giftBox)
        return;
    // Disabled before the request goes out, so a second tap can't ask to open the same box again.
    m_sendOpenGiftButton->SetDisabled(true);
    m_giftingManager->OpenGift(m_giftBox->Id(), m_giftBox->SenderId(), {this, &Self::OnOpened});
}

void GiftPostcardViewController::OnOpened(const OpenGiftResult& result)
{
    if (result.Status != OpenGiftResultStatus::Success)
        return;
    m_signalBus->Fire(DidOpenGiftSignal{});
    // A success without rewards becomes an empty list, and the loot box is presented all the same.
    const std::vector<Reward> rewards = result.Rewards.value_or(std::vector<Reward>());
    Present<LootBoxViewController>(
        true, {this, [this, rewards](LootBoxViewController& box) {
                   // The postcard stays underneath until the loot box runs this callback, which
                   // then dismisses it.
                   box.Prepare(LootBoxViewControllerOptions(rewards, LootBoxType::Gift, {this, [this] { Dismiss(); }},
                                                            std::nullopt, LootBoxRewardType::Gift));
               }});
}

void GiftPostcardViewController::OnInfoButtonTapped()
{
    // Looked up on the first tap and kept; without the component a tap does nothing.
    if (!m_modalInfoContentGenerator)
        m_modalInfoContentGenerator = GetComponent<ModalInfoContentGenerator>();
    if (!m_modalInfoContentGenerator)
        return;
    const ModalIconConfig config = m_modalInfoContentGenerator->GenerateModalForInfo(
        InfoModalType::Gifting, {}, Localized(m_infoModalDismissButtonTextID), {}, UIIconType::None);
    Present<ModalIconViewController>(true, {this, [config](ModalIconViewController& modal) { modal.Prepare(config); }});
}

void GiftPostcardViewController::Dismiss()
{
    if (m_sendOpenGiftButton) {
        // Both handlers are removed, so this needn't know which one ConfigureViews added, if
        // either: Prepare can get here before it has run.
        m_sendOpenGiftButton->OnTap() -= {this, &Self::OnConfirmButtonTapped};
        m_sendOpenGiftButton->OnTap() -= {this, &Self::OnOpenButtonTapped};
    }
    UIViewController::Dismiss();
}

void GiftPostcardViewController::OnSignalFired(const DidSendGiftSignal&)
{
    Dismiss();
}

} // namespace Tavro
