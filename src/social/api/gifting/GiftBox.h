#pragma once

#include "engine/object/Object.h"
#include "protocol/social/Gift.h"
#include "social/api/gifting/GiftItem.h"

#include <string>

namespace Tavro {

/// A gift box that one player sent another. The ids are the server's obfuscated player ids, opaque to the client.
class IGiftBox {
public:
    virtual ~IGiftBox() = default;
    virtual uint64_t Id() const = 0;
    virtual const std::string& ReceiverId() const = 0;
    virtual const std::string& SenderId() const = 0;
    virtual const GiftItem& Item() const = 0;
    virtual bool HasOpened() const = 0;
};

/// A gift box as the server describes it; a box in an unset state counts as unopened.
class GiftBox final : public IGiftBox {
public:
    using State = Protos::Social::GiftBoxProto::Types::State;

    GiftBox() = default;
    explicit GiftBox(const Protos::Social::GiftBoxProto& proto);

    uint64_t Id() const override { return m_id; }
    const std::string& ReceiverId() const override { return m_receiverId; }
    const std::string& SenderId() const override { return m_senderId; }
    const GiftItem& Item() const override { return m_item; }
    bool HasOpened() const override { return m_state == State::OPENED; }

    void SetId(uint64_t id) { m_id = id; }
    void SetReceiverId(std::string id) { m_receiverId = std::move(id); }
    void SetSenderId(std::string id) { m_senderId = std::move(id); }
    void SetItem(GiftItem item) { m_item = std::move(item); }

private:
    uint64_t m_id = 0;
    std::string m_receiverId;
    std::string m_senderId;
    GiftItem m_item;
    State m_state = State::UNSET;
};

} // namespace Tavro
