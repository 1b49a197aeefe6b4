/*
 * Declares the postcard screen, which serves both directions of a gift. The two Prepare overloads
 * fill the same fields from different sources, a gift item with its count or a friend's unopened
 * box, and m_sendingGift then chooses the texts and the main button's action. Region details, the
 * picture and the place name arrive later through callbacks, so the fields for them can be empty
 * while the screen shows.
 */
#pragma once

#include "engine/graphics/Texture.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "map/api/regions/details/RegionDetails.h"
#include "signals/ISignalListener.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/GiftingSignals.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Nerin {
class UITextView;
class UIView;
} // namespace Nerin

namespace Tavro {

class GameOptions;
class IFriend;
class IGiftBox;
class IGiftingManager;
class IMapRegionDetailsManager;
class ModalInfoContentGenerator;
class RawImageView;
class UIButton;
struct GetRegionDetailsResult;

/// A single gift as a postcard of its place: sent onwards from the player's gifts, or opened when a friend sent it.
class GiftPostcardViewController final : public UIViewController,
                                         public IGiftPostcardScreen,
                                         public ISignalListener<DidSendGiftSignal> {
public:
    static void Describe(TypeBuilder<GiftPostcardViewController>& type);

    // Takes the gift by value into the screen; location matters only when the send button is
    // tapped.
    void Prepare(const GiftItem& giftItem, int32_t count, bool sendingGift,
                 GiftsModalPresentLocation location) override;
    // Uses the friend's first unopened box, and dismisses the screen when there is none.
    void Prepare(const std::shared_ptr<IFriend>& friendRecord, bool sendingGift) override;
    // Raised on confirming when the postcard was presented from the profile; the subscriber does
    // the sending.
    Event<>& OnSendGiftFromProfile() { return m_sendGiftFromProfile; }

    virtual void OnRegionDetailsReceived(const GetRegionDetailsResult& result);
    virtual void SetRegionImage(const Ref<Texture>& texture);
    void Dismiss() override;
    void OnSignalFired(const DidSendGiftSignal& signal) override;

    const std::optional<Tavro::RegionDetails>& RegionDetails() const { return m_regionDetails; }
    void SetRegionDetails(std::optional<Tavro::RegionDetails> details) { m_regionDetails = std::move(details); }

protected:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    void AskRegionDetails();
    void OnConfirmButtonTapped();
    void OnOpenButtonTapped();
    void OnOpened(const OpenGiftResult& result);
    void OnInfoButtonTapped();
    // Static, with the screen passed as a Ref, so it can test whether the screen still exists once
    // the address arrives.
    static Task<> ShowPlaceName(Ref<GiftPostcardViewController> screen, double latitude, double longitude,
                                std::string languageCode);

    // Empty until a reply with details comes in, so readers must check it.
    std::optional<Tavro::RegionDetails> m_regionDetails;
    Ref<Nerin::UITextView> m_titleText;
    Ref<Nerin::UIView> m_detailsPanel;
    Ref<RawImageView> m_regionRawImage;
    Ref<Nerin::UITextView> m_regionNameText;
    Ref<Nerin::UITextView> m_locationText;
    Ref<Nerin::UITextView> m_countText;
    Ref<Nerin::UITextView> m_confirmButtonText;
    Ref<Nerin::UITextView> m_viaFriendText;
    Ref<UIButton> m_sendOpenGiftButton;
    Ref<UIButton> m_poiInfoButton;
    std::string m_sendGiftTextID = "ID_TITLE_GIFT_POSTCARD_SEND";
    std::string m_receivedGiftTextID = "ID_TITLE_GIFT_POSTCARD_RECEIVED";
    std::string m_sentByTextID = "ID_GIFT_POSTCARD_SENT_BY_LABEL";
    std::string m_openTextID = "ID_BUTTON_OPEN";
    std::string m_infoModalDismissButtonTextID = "ID_DISMISS_MISSION";
    Ref<IMapRegionDetailsManager> m_regionDetailsManager;
    Ref<IGiftingManager> m_giftingManager;
    Ref<GameOptions> m_gameOptions;
    std::shared_ptr<IFriend> m_friend;
    GiftItem m_giftItem;
    // Set only by the Prepare that takes a friend; while it is null, the open action does nothing.
    std::shared_ptr<IGiftBox> m_giftBox;
    Ref<Texture> m_downloadedPOIImageTexture;
    bool m_sendingGift = true;
    // Shown with an "x" in front, so 3 reads "x3".
    int32_t m_count = 0;
    GiftsModalPresentLocation m_presentLocation = GiftsModalPresentLocation::PlayerProfile;
    Event<> m_sendGiftFromProfile;
    Ref<ModalInfoContentGenerator> m_modalInfoContentGenerator;
    bool m_closesAtOnce = false;
};

} // namespace Tavro
