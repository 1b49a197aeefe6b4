#pragma once

#include "protocol/platform/PlatformSocialFwd.h"
#include "social/api/friends/ISocializablePlayer.h"

namespace Tavro {

/// A player whom a search or an invite names, who is not (yet) a friend.
class SocializablePlayer final : public ISocializablePlayer {
public:
    SocializablePlayer(std::string codename, std::string playerId, bool canSendGift);
    /// Takes the summary's codename and player id; no gift may be sent.
    explicit SocializablePlayer(const Veltrix::Platform::Protos::PlayerSummaryProto& summary);

    const std::string& Codename() const override { return m_codename; }
    const std::string& PlayerId() const override { return m_playerId; }
    bool CanSendGift() const { return m_canSendGift; }

private:
    std::string m_codename;
    std::string m_playerId;
    bool m_canSendGift = false;
};

} // namespace Tavro
