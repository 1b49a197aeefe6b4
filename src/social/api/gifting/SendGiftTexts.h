#pragma once

#include <string>

namespace Tavro {

class SignalBus;
struct SendGiftResult;

/// The keys of the texts that tell how sending a gift went; every screen that sends one has them as editor data.
struct SendGiftTextIDs {
    const std::string& GiftSent;
    const std::string& InvalidReceiver;
    const std::string& InvalidGift;
    const std::string& ReceiverNotFriend;
    const std::string& CannotPayCost;
    const std::string& FailedSend;
    const std::string& ReceiverHasUnopenedGift;
};

/// A sent gift gets a success toast and is announced to all (DidSendGiftSignal, empty); a refused one gets an error
/// toast with its reason, empty for a status without a text of its own.
void ToastSendGiftResult(SignalBus& bus, const SendGiftResult& result, const SendGiftTextIDs& texts);

} // namespace Tavro
