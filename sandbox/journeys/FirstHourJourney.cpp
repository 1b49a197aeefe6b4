/*
 * Offers the first-hour playthrough as a script under its default options, so a second phone joins
 * the last fight.
 */
#include "sandbox/journeys/FirstHour.h"

namespace Sandbox {
namespace {

void Play(Journey& journey)
{
    FirstHour::Play(journey);
}

const Script SCRIPT("A new player's first hour through the whole game, with a restart in the middle that resumes "
                    "where it was",
                    &Play);

} // namespace
} // namespace Sandbox
