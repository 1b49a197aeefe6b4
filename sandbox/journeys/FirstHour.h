#pragma once

#include "sandbox/journeys/driver/Journey.h"

#include <functional>
#include <string_view>

// A new player's first hour through the whole game, as one list of stages that a journey plays and a benchmark
// measures.

namespace Sandbox::FirstHour {

struct Options {
    /// A second phone, in its own process of the same program, joins the vivur's fight; else the host fights alone.
    bool fightsWithAPeer = true;
    /// Called once the client stands still on one of the game's screens ("chat", "combat turn", "raid lobby", "vivur
    /// fight"), to look at its frames there. It must leave the screen as it was.
    std::function<void(Journey&, std::string_view screen)> atRest;
};

/// From the age gate on a new phone, through the tutorials, Aldric's story, a won fight and the buddy's repair, a chest
/// and its level-up, a companion, a claimed region, gifts with a friend, the shop, a restart, a raid won beside two
/// team-mates, the AR intro and the vivur's fight. Ends in the fight.
void Play(Journey& journey, const Options& options = {});

} // namespace Sandbox::FirstHour
