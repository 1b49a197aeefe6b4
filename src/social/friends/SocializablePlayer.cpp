/*
 * Builds a player from values that are moved into place; the summary's constructor delegates to
 * the first, so both fill the fields in one way.
 */
#include "social/friends/SocializablePlayer.h"

#include "protocol/platform/PlatformSocial.h"

namespace Tavro {

SocializablePlayer::SocializablePlayer(std::string codename, std::string playerId, bool canSendGift)
    : m_codename(std::move(codename))
    , m_playerId(std::move(playerId))
    , m_canSendGift(canSendGift)
{
}

SocializablePlayer::SocializablePlayer(const Veltrix::Platform::Protos::PlayerSummaryProto& summary)
    : SocializablePlayer(summary.Codename, summary.PlayerId, false)
{
}

} // namespace Tavro
