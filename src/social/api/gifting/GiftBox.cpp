/*
 * Copies a gift box message into the client's type, giving the contained item the id 0.
 */
#include "social/api/gifting/GiftBox.h"

namespace Tavro {

GiftBox::GiftBox(const Protos::Social::GiftBoxProto& proto)
    : m_id(proto.GiftboxId)
    , m_receiverId(proto.ObfuscatedReceiverId)
    , m_senderId(proto.ObfuscatedSenderId)
    , m_item(0, proto.GiftBoxItem.OrDefault())
    , m_state(proto.State)
{
}

} // namespace Tavro
