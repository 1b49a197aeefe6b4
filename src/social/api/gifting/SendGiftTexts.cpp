/*
 * Turns the reply to a sent gift into one toast on the signal bus. Success fires its toast first,
 * then the empty sent signal, and returns at once. The refusals only pick a text key, which the
 * shared last line localizes and fires as an error toast.
 */
#include "social/api/gifting/SendGiftTexts.h"

#include "core/localization/StringExtensions.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "social/api/gifting/GiftingResults.h"
#include "social/api/gifting/GiftingSignals.h"

namespace Tavro {

void ToastSendGiftResult(SignalBus& bus, const SendGiftResult& result, const SendGiftTextIDs& texts)
{
    using Status = Protos::Social::SendGiftOutProto::Types::Status;
    // Points at one of the caller's strings, so no text is copied; the strings behind the
    // references in `texts` have to live until this call returns.
    const std::string* textID = nullptr;
    switch (result.Status) {
    case Status::SUCCESS:
        bus.Fire(ShowUIToastSignal{.Message = Localized(texts.GiftSent), .Type = UIToastType::Success});
        bus.Fire(DidSendGiftSignal{});
        return;
    case Status::ERROR_INVALID_RECEIVER_ID:
        textID = &texts.InvalidReceiver;
        break;
    case Status::ERROR_INVALID_GIFT_TO_SEND:
        textID = &texts.InvalidGift;
        break;
    case Status::ERROR_RECEIVER_NOT_FRIEND:
        textID = &texts.ReceiverNotFriend;
        break;
    case Status::ERROR_CANNOT_PAY_COST:
        textID = &texts.CannotPayCost;
        break;
    case Status::ERROR_SEND_FAILED:
        textID = &texts.FailedSend;
        break;
    case Status::ERROR_RECEIVER_HAS_UNOPENED_GIFT:
        textID = &texts.ReceiverHasUnopenedGift;
        break;
    default:
        break;
    }
    bus.Fire(ShowUIToastSignal{.Message = textID ? Localized(*textID) : std::string(), .Type = UIToastType::Error});
}

} // namespace Tavro
