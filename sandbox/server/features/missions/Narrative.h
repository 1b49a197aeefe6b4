#pragma once

#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/contact/Contact.h"
#include "protocol/mission/Mission.h"
#include "protocol/mission/MissionRpc.h"
#include "sandbox/server/Server.h"

// The story threads of the sandbox's contacts, with the missions they offer and the choices the player made.

namespace Sandbox {

/// One thread as the server keeps it.
struct StoredThread {
    static void Describe(TypeBuilder<StoredThread>& type);

    Protos::Contact::ContactThreadProto thread;
    std::string storyAsset; ///< The compiled story that the client plays.
    std::string title;      ///< A localization key.
    Protos::Contact::ConversationDisplayProto::Types::ConversationState conversation{};
};

/// Kept as `account.Get<NarrativeState>()`.
struct NarrativeState {
    static void Describe(TypeBuilder<NarrativeState>& type);

    bool isStocked = false;
    OrderedMap<int64_t, StoredThread> threads;
    OrderedMap<int64_t, Protos::Mission::MissionProto> missions; ///< The threads' missions, by id.
    OrderedMap<int64_t, Protos::Mission::MissionDisplayProto> displays;
};

/// The first story, which a new player finds waiting: Aldric's first contact and its mission.
constexpr int64_t FIRST_CONTACT_THREAD_ID = 1;
constexpr int64_t FIRST_CONTACT_MISSION_ID = 9001;

/// The first story's mission sends the player to a supply crate a few steps away: its map region, one for each account.
/// Collecting the crate completes the mission.
std::string SupplyCrateRegionId(const std::string& accountId);

/// The daily missions' contact and today's mission, which a journey completes.
constexpr int64_t DAILY_MISSIONS_THREAD_ID = 2;
constexpr int64_t DAILY_MISSION_ID = 9101;

/// The threads of the tutorials' stories, made when the client first asks for them.
constexpr int64_t TUTORIAL_MAP_THREAD_ID = 11;
constexpr int64_t TUTORIAL_COMBAT_THREAD_ID = 12;
constexpr int64_t TUTORIAL_WELCOME_THREAD_ID = 13;

/// Adds a thread that a game event starts, such as a local story, under a new id when it has none, and returns its
/// details; the next inventory delta carries it.
Protos::Contact::ContactThreadDetailsProto AddStartedThread(Server& server, Account& account, StoredThread stored);

/// Gives a new player the first story and today's daily mission; the next inventory delta carries them.
void StockStories(Server& server, Account& account);
/// The mission's goal is reached, as a game event would report it; a story's or a daily one.
void SucceedStoryMission(Server& server, Account& account, int64_t missionId);
/// Turns a story mission in, or gives none when the id is not a story mission's.
std::optional<Protos::Mission::TurnInMissionOutProto> TurnInStoryMission(Call& call, int64_t missionId);

} // namespace Sandbox
