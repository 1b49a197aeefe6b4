/*
 * Plays both halves of gifting on one account, in an order that matters: stocking supplies the
 * waiting box that is opened first and the region id that the sending step needs.
 */
#include "sandbox/journeys/FirstLaunch.h"
#include "sandbox/journeys/Gifts.h"

namespace Sandbox {

namespace {

void Play(Journey& journey)
{
    FirstLaunch::PlayToTheMap(journey);
    FirstLaunch::WaitForTheMap(journey);
    const std::string region = Gifts::StockGifts(journey);
    Gifts::OpenTheFriendsGift(journey);
    Gifts::SendAGift(journey, region);
}

const Script SCRIPT("Opens the box that a friend sent, shown by the social hub's pip, from the friend's row for its "
                    "loot; then sends a gift from the bag through its postcard and the friend chooser",
                    &Play);

} // namespace

} // namespace Sandbox
