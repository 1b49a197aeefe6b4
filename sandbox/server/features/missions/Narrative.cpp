/*
 * Keeps each account's contact threads and the missions they tell of, and answers the RPC methods
 * that start, advance, complete or dismiss them. StockStories fills the account's NarrativeState
 * once, and the handlers that need the stock call it first, directly or through FindThread, so
 * requests may come in any order. A change is made in that state and then sent out by Publish,
 * while DetailsOf joins a thread with its mission for the replies. Missions go from QUEUED or
 * ACTIVE to SUCCESS to TURNED_IN, and a thread with a mission completes after that. The first
 * story's mission also lays a supply crate on the map.
 */
#include "sandbox/server/features/missions/Narrative.h"

#include "core/api/util/GeoMath.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/contact/ContactRpc.h"
#include "protocol/core/Rpc.h"
#include "protocol/player/ClientPlayer.h"
#include "protocol/tutorial/TutorialRpc.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"
#include "sandbox/server/features/inventory/Relics.h"

#include <numbers>

namespace Sandbox {

namespace {

using namespace Protos::Contact;
using namespace Protos::Mission;
using Protos::Method;
using ThreadState = ContactThreadProto::Types::ContactThreadState;
using Conversation = ConversationDisplayProto::Types::ConversationState;
using MissionState = MissionProto::Types::MissionState;
using Character = Protos::Common::Character;

// The keys of the two inventory entries that Publish writes. Each call sets the same two entries
// anew instead of adding more.
constexpr const char* THREADS_KEY = "contact_threads";
constexpr const char* MISSIONS_KEY = "missions";
constexpr int64_t MINUTE_MS = 60'000;

/// The next delta carries every thread and every story mission.
void Publish(Server& server, Account& account)
{
    // The state is read through a const reference and the lists are built from copies, so the
    // pointers to threads and missions that handlers hold stay good across this call. Handlers
    // must call it after their last change to a thread or mission, or the entries keep the older
    // values.
    const NarrativeState& state = account.Get<NarrativeState>();
    PlayerInventory inventory(server, account);
    Protos::Common::CorvaneInventoryItemProto threads;
    Protos::Common::ContactThreadsProto& list = threads.MutableContactThreads();
    for (const auto& [id, stored] : state.threads)
        list.ContactThreads.push_back(stored.thread);
    inventory.SetEntry(THREADS_KEY, threads);
    Protos::Common::CorvaneInventoryItemProto missions;
    Protos::Common::MissionsProto& missionList = missions.MutableMissions();
    for (const auto& [id, mission] : state.missions)
        missionList.Missions.push_back(mission);
    inventory.SetEntry(MISSIONS_KEY, missions);
}

// Puts together what the client needs to show a thread: the conversation, the thread itself and,
// where there is one, its mission with the display. It changes nothing in the state.
ContactThreadDetailsProto DetailsOf(const NarrativeState& state, const StoredThread& stored)
{
    ContactThreadDetailsProto details{.ThreadId = stored.thread.ThreadId};
    details.ConversationDisplay = ConversationDisplayProto{
        .ThreadId = stored.thread.ThreadId,
        .Character = stored.thread.Character,
        .AssetConversation = stored.storyAsset,
        .ConversationHistory = stored.thread.ConversationHistory,
        .State = stored.conversation,
        .IdConversationTitle = stored.title,
    };
    details.Thread = stored.thread;
    // A thread without a mission, such as a tutorial's, has MissionId 0. The lookup then finds
    // nothing, and both the mission and its display stay unset in the reply.
    if (const MissionProto* mission = state.missions.TryGet(stored.thread.MissionId)) {
        details.Mission = *mission;
        if (const MissionDisplayProto* display = state.displays.TryGet(mission->MissionId)) {
            // Progress is written into a copy. The stored display keeps its texts and goals as
            // first made, so the mission remains the one place that holds progress and state.
            MissionDisplayProto shown = *display;
            shown.Completed = mission->State == MissionState::SUCCESS || mission->State == MissionState::TURNED_IN;
            // The display shows the mission's progress as it stands.
            for (size_t i = 0; i < shown.SuccessProgressions.size() && i < mission->SuccessProgressions.size(); ++i)
                shown.SuccessProgressions[i].CurrentValue = mission->SuccessProgressions[i].CurrentValue;
            details.MissionDisplay = shown;
        }
    }
    return details;
}

// Stocks the stories before looking, so a thread that every account starts with is found even on
// the account's first request. The result points into the account's state, so changes through it
// are kept; null stands for an unknown id.
StoredThread* FindThread(Call& call, int64_t threadId)
{
    StockStories(call.server, call.account);
    return call.account.Get<NarrativeState>().threads.TryGet(threadId);
}

// Stores the first story's mission, display and thread under fixed ids. The thread names the
// mission by MissionId, and mission and display share one key, which is what DetailsOf follows to
// join the three.
void AddFirstContact(Server& server, NarrativeState& state)
{
    const int64_t now = server.Now().ToUnixMilliseconds();
    Protos::Common::LootItemProto kits{.Count = 2};
    kits.SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    const Protos::Common::LootProto reward{.LootItem = {kits}};
    // The mission waits as QUEUED, unlike the daily one, because the player starts it through
    // StartMission, which accepts no other state and then lays the crate.
    state.missions.insert_or_assign(FIRST_CONTACT_MISSION_ID,
                                    MissionProto{.MissionTemplateId = "MISSION_STORY_FIRST_CONTACT",
                                                 .MissionId = FIRST_CONTACT_MISSION_ID,
                                                 .State = MissionState::QUEUED,
                                                 .CreatedTimeMs = now,
                                                 .SuccessProgressions = {MissionProgressionProto{.EndValue = 1}},
                                                 .Reward = reward,
                                                 .Category = MissionCategory::MISSION_CATEGORY_STORY});
    state.displays.insert_or_assign(FIRST_CONTACT_MISSION_ID,
                                    MissionDisplayProto{.MissionId = FIRST_CONTACT_MISSION_ID,
                                                        .Title = "ID_MISSION_FIRST_CONTACT_TITLE",
                                                        .Description = "ID_MISSION_FIRST_CONTACT_DESC",
                                                        .SuccessProgressions = {{.EndValue = 1}},
                                                        .Reward = reward});
    // The thread is ACTIVE from the beginning: StartMission refuses a mission whose thread is not
    // active, so this story could not be started otherwise. Its times lie a minute back, so it has
    // already begun when the client first sees it.
    state.threads.insert_or_assign(
        FIRST_CONTACT_THREAD_ID,
        StoredThread{.thread = ContactThreadProto{.ThreadId = FIRST_CONTACT_THREAD_ID,
                                                  .ThreadTemplateId = "CONTACT_THREAD_FIRST_CONTACT",
                                                  .ThreadPool = ContactThreadPoolType::CONTACT_THREAD_POOL_STORY,
                                                  .VersionNumber = 1,
                                                  .MissionId = FIRST_CONTACT_MISSION_ID,
                                                  .CreatedTimeMs = now - MINUTE_MS,
                                                  .ActiveTimeMs = now - MINUTE_MS,
                                                  .StartTimeMs = now - MINUTE_MS,
                                                  .State = ThreadState::ACTIVE,
                                                  .Character = Character::CHARACTER_ALDRIC_VANE},
                     .storyAsset = "story_first_contact",
                     .title = "ID_THREAD_FIRST_CONTACT_TITLE",
                     .conversation = Conversation::ACTIVE_MISSION});
}

/// Today's mission of the daily contact, due at the end of the server's day.
void AddDailyMission(Server& server, NarrativeState& state)
{
    const DateTime now = server.Now();
    // The date without its time, plus one day, is the coming midnight. At 15:30 the mission is due
    // in eight and a half hours; at exactly midnight it has a full day.
    const int64_t dayEnd = now.Date().AddDays(1).ToUnixMilliseconds();
    Protos::Common::LootItemProto kits{.Count = 1};
    kits.SetItem(Protos::Item::ItemType::ITEM_HEALTH_SMALL);
    const Protos::Common::LootProto reward{.LootItem = {kits}};
    const MissionProgressionProto progression{.EndValue = 1};
    // ACTIVE without a start by the player, so SucceedStoryMission can complete it right away, and
    // StartMission answers that it was already started.
    state.missions.insert_or_assign(DAILY_MISSION_ID,
                                    MissionProto{.MissionTemplateId = "MISSION_DAILY_COLLECT_SIGNAL_POST",
                                                 .MissionId = DAILY_MISSION_ID,
                                                 .State = MissionState::ACTIVE,
                                                 .CreatedTimeMs = now.ToUnixMilliseconds(),
                                                 .SuccessProgressions = {progression},
                                                 .Reward = reward,
                                                 .Category = MissionCategory::MISSION_CATEGORY_DAILY});
    // TimeLimit takes the moment in Unix milliseconds at which the mission ends, not a length of
    // time.
    state.displays.insert_or_assign(DAILY_MISSION_ID,
                                    MissionDisplayProto{.MissionId = DAILY_MISSION_ID,
                                                        .Title = "ID_MISSION_DAILY_SIGNAL_POST_TITLE",
                                                        .Description = "ID_MISSION_DAILY_SIGNAL_POST_DESC",
                                                        .SuccessProgressions = {{.EndValue = 1}},
                                                        .Reward = reward,
                                                        .TimeLimit = dayEnd});
    // An empty conversation history is set here from the start; on threads stored without one it
    // comes into being when a handler first writes to it.
    state.threads.insert_or_assign(
        DAILY_MISSIONS_THREAD_ID,
        StoredThread{.thread = ContactThreadProto{.ThreadId = DAILY_MISSIONS_THREAD_ID,
                                                  .ThreadTemplateId = "CONTACT_THREAD_DAILY_SIGNAL_POST",
                                                  .ThreadPool = ContactThreadPoolType::CONTACT_THREAD_POOL_DAILY,
                                                  .VersionNumber = 1,
                                                  .ConversationHistory = ConversationHistoryProto{},
                                                  .MissionId = DAILY_MISSION_ID,
                                                  .CreatedTimeMs = now.ToUnixMilliseconds() - MINUTE_MS,
                                                  .ActiveTimeMs = now.ToUnixMilliseconds() - MINUTE_MS,
                                                  .StartTimeMs = now.ToUnixMilliseconds() - MINUTE_MS,
                                                  .State = ThreadState::ACTIVE,
                                                  .Character = Character::CHARACTER_SENTRIX},
                     .storyAsset = "story_sentrix_dailies",
                     .title = "ID_THREAD_DAILY_MISSIONS_TITLE",
                     .conversation = Conversation::ACTIVE_MISSION});
}

// Gives all stored threads whatever their state, so archived and dismissed ones are in the list
// too. The missions are not part of this reply.
GetContactThreadsOutProto GetContactThreads(Call& call, const GetContactThreadsProto&)
{
    StockStories(call.server, call.account);
    GetContactThreadsOutProto reply{.Status = GetContactThreadsOutProto::Types::Status::SUCCESS};
    for (const auto& [id, stored] : call.account.Get<NarrativeState>().threads)
        reply.NewContactThreads.push_back(stored.thread);
    return reply;
}

StartContactThreadOutProto StartThread(Call& call, const StartContactThreadProto& request)
{
    using Status = StartContactThreadOutProto::Types::Status;
    StoredThread* stored = FindThread(call, request.ThreadId);
    if (!stored)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
    // An active thread gets an answer of its own, so a repeated start can be told apart from one
    // that cannot start at all, such as a completed or dismissed thread.
    if (stored->thread.State == ThreadState::ACTIVE)
        return {.Status = Status::ERROR_CONTACT_THREAD_ALREADY_STARTED};
    if (stored->thread.State != ThreadState::READY)
        return {.Status = Status::ERROR_INVALID_CONTACT_THREAD};
    stored->thread.State = ThreadState::ACTIVE;
    stored->thread.StartTimeMs = call.server.Now().ToUnixMilliseconds();
    Publish(call.server, call.account);
    const NarrativeState& state = call.account.Get<NarrativeState>();
    return {
        .Status = Status::SUCCESS, .ContactThread = stored->thread, .ContactThreadDetails = DetailsOf(state, *stored)};
}

// The request carries the whole list of choices, old ones included. With {1, 0} stored, {1, 0, 2}
// is taken; {1, 0} adds nothing and {1, 2, 0} changes a past choice, so both are refused.
UpdateContactThreadOutProto UpdateThread(Call& call, const UpdateContactThreadProto& request)
{
    using Status = UpdateContactThreadOutProto::Types::Status;
    StoredThread* stored = FindThread(call, request.ThreadId);
    if (!stored)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
    if (stored->thread.State != ThreadState::ACTIVE)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_ACTIVE};
    ConversationHistoryProto& history = stored->thread.ConversationHistory.Mutable();
    // The choices made so far stand; the request may only add to them.
    if (request.Choices.size() <= history.Choices.size()
        || !std::equal(history.Choices.begin(), history.Choices.end(), request.Choices.begin()))
        return {.Status = Status::ERROR_CANNOT_REPLACE_CHOICE};
    // The stored choices passed this check when they came in, so what it finds in practice is a
    // negative number among the new ones. The history is written after it, so a refused request
    // leaves the choices as they were.
    if (std::ranges::any_of(request.Choices, [](int32_t choice) { return choice < 0; }))
        return {.Status = Status::ERROR_INVALID_CHOICE};
    history.Choices = request.Choices;
    // The position is the number of choices made: after {1, 0, 2} it is 3.
    history.Position = static_cast<int32_t>(history.Choices.size());
    // Whoever answers in the conversation has seen it, so no separate request is needed to mark
    // the notification.
    history.ThreadNotificationSeen = true;
    Publish(call.server, call.account);
    const NarrativeState& state = call.account.Get<NarrativeState>();
    return {
        .Status = Status::SUCCESS, .ContactThread = stored->thread, .ContactThreadDetails = DetailsOf(state, *stored)};
}

// Ends a thread once its mission, if it has one, has been turned in. The order for a story is
// therefore StartMission, success, turn-in and then this call.
CompleteContactThreadOutProto CompleteThread(Call& call, const CompleteContactThreadProto& request)
{
    using Status = CompleteContactThreadOutProto::Types::Status;
    StoredThread* stored = FindThread(call, request.ThreadId);
    if (!stored)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
    // A completed thread is let through as well, so a client that repeats the request gets SUCCESS
    // again. The repeat writes a new end time.
    if (stored->thread.State != ThreadState::ACTIVE && stored->thread.State != ThreadState::COMPLETED)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_ACTIVE};
    // This is a reference and not a copy, so the details built at the end show the thread and its
    // mission as they then stand.
    const NarrativeState& state = call.account.Get<NarrativeState>();
    // Zero means that the thread has no mission, as with the tutorials' threads, which can be
    // completed without further conditions.
    if (stored->thread.MissionId != 0) {
        const MissionProto* mission = state.missions.TryGet(stored->thread.MissionId);
        if (!mission)
            return {.Status = Status::ERROR_CONTACT_THREAD_MISSION_NOT_IN_INVENTORY};
        // SUCCESS is not enough here: the mission's goals are met by then, but its reward has not
        // been granted.
        if (mission->State != MissionState::TURNED_IN)
            return {.Status = Status::ERROR_CONTACT_THREAD_MISSION_NOT_COMPLETE};
    }
    stored->thread.State = ThreadState::COMPLETED;
    stored->thread.EndTimeMs = call.server.Now().ToUnixMilliseconds();
    stored->conversation = Conversation::ARCHIVED;
    Publish(call.server, call.account);
    return {.Status = Status::SUCCESS, .ContactThreadDetails = DetailsOf(state, *stored)};
}

DismissContactThreadOutProto DismissThread(Call& call, const DismissContactThreadProto& request)
{
    using Status = DismissContactThreadOutProto::Types::Status;
    StoredThread* stored = FindThread(call, request.ThreadId);
    if (!stored)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
    NarrativeState& state = call.account.Get<NarrativeState>();
    // Thread and mission are dismissed together. The Required check comes before the first change,
    // so a refused request leaves both as they were; a thread without a mission skips this block.
    if (MissionProto* mission = state.missions.TryGet(stored->thread.MissionId)) {
        if (mission->Required)
            return {.Status = Status::ERROR_CANNOT_DISMISS_REQUIRED_CONTACT_THREAD};
        mission->State = MissionState::DISMISSED;
    }
    stored->thread.State = ThreadState::DISMISSED;
    stored->conversation = Conversation::ARCHIVED;
    Publish(call.server, call.account);
    return {.Status = Status::SUCCESS};
}

GetContactThreadDetailsOutProto GetThreadDetails(Call& call, const GetContactThreadDetailsProto& request)
{
    using Status = GetContactThreadDetailsOutProto::Types::Status;
    GetContactThreadDetailsOutProto reply{.Status = Status::SUCCESS};
    // One unknown id turns the whole reply into an error, and the details gathered before it are
    // dropped. An empty list of ids answers SUCCESS with no threads.
    for (const int64_t id : request.ThreadIds) {
        const StoredThread* stored = FindThread(call, id);
        if (!stored)
            return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
        reply.ContactThreads.push_back(DetailsOf(call.account.Get<NarrativeState>(), *stored));
    }
    return reply;
}

// The shared body of the two requests that mark a notification as seen; the pointer to member says
// which flag to set. Reply cannot be deduced from the arguments, so callers name it, and it must
// have the status names and the details field used here.
template <class Reply>
Reply MarkSeen(Call& call, int64_t threadId, bool ConversationHistoryProto::* flag)
{
    using Status = typename Reply::Types::Status;
    StoredThread* stored = FindThread(call, threadId);
    if (!stored)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_IN_INVENTORY};
    if (stored->thread.State != ThreadState::ACTIVE)
        return {.Status = Status::ERROR_CONTACT_THREAD_NOT_ACTIVE};
    // Mutable gives a history to write to even where the thread has none yet. Marking a flag that
    // is already set does no harm and publishes again.
    stored->thread.ConversationHistory.Mutable().*flag = true;
    Publish(call.server, call.account);
    return {.Status = Status::SUCCESS, .ContactThreadDetails = DetailsOf(call.account.Get<NarrativeState>(), *stored)};
}

MarkContactThreadNotificationSeenOutProto MarkThreadSeen(Call& call,
                                                         const MarkContactThreadNotificationSeenProto& request)
{
    return MarkSeen<MarkContactThreadNotificationSeenOutProto>(call, request.ThreadId,
                                                               &ConversationHistoryProto::ThreadNotificationSeen);
}

MarkMissionCompleteNotificationSeenOutProto MarkMissionSeen(Call& call,
                                                            const MarkMissionCompleteNotificationSeenProto& request)
{
    return MarkSeen<MarkMissionCompleteNotificationSeenOutProto>(call, request.ThreadId,
                                                                 &ConversationHistoryProto::MissionNotificationSeen);
}

// Searches the threads one by one, since the link runs from thread to mission. The id must be a
// real mission's: 0 would match a thread that has none. Both callers look the mission up first.
const StoredThread* ThreadOfMission(const NarrativeState& state, int64_t missionId)
{
    for (const auto& [id, stored] : state.threads)
        if (stored.thread.MissionId == missionId)
            return &stored;
    return nullptr;
}

/// The supply crate lies a short walk ahead of where the phone stands, and stays for a day.
constexpr double CRATE_METRES = 20;
// Minus 22.5 degrees, with east on the negative side. Over 20 metres this puts the crate about
// 18.5 metres north and 7.7 metres east of the phone.
constexpr double CRATE_BEARING = -std::numbers::pi / 8; // From north, a little to the east.
/// The crate's region has its post beside the crate rather than at its spot, so that the post does not rise out of
/// the crate's model: far enough to the west for the two to stand side by side, near enough to share the ground.
constexpr double CRATE_POST_METRES = 30;
// A quarter turn on the positive side, which is west. The region's centre thus lies 30 metres west
// of the crate, about 22.3 metres west and 18.5 metres north of the phone.
constexpr double CRATE_POST_BEARING = std::numbers::pi / 2;
constexpr int64_t CRATE_SPAWN_POINT = 1;
constexpr int64_t CRATE_SPAWN_CYCLE = 1;
constexpr auto CRATE = Protos::Relic::Relic::RELIC_CHEST_TYPE_1;

/// Lays the first story's crate near the phone while its mission is active, once: a collected crate is not laid again.
void PlaceTheSupplyCrate(Call& call, double latitude, double longitude)
{
    // This runs for heard positions as well as from StartMission, so it often has nothing to do.
    // An account whose stories are not stocked yet has no such mission and returns here too.
    const MissionProto* mission = call.account.Get<NarrativeState>().missions.TryGet(FIRST_CONTACT_MISSION_ID);
    if (!mission || mission->State != MissionState::ACTIVE)
        return;
    const std::string regionId = SupplyCrateRegionId(call.account.Id());
    auto map = call.server.State<RelicMap>();
    // The region itself is the record that the crate was laid. As long as it is on the map, later
    // positions neither move the crate nor lay another.
    if (map->Region(regionId))
        return;
    const auto at = Tavro::GeoMath::GetOffsetLocation({latitude, longitude}, Tavro::Length::FromMeters(CRATE_METRES),
                                                      CRATE_BEARING);
    const Protos::Map::VertexProto place{.LatDegrees = at.Latitude, .LngDegrees = at.Longitude};
    // The spawn begins a minute in the past, so the crate is there at once, and lasts until a day
    // from now.
    Protos::Map::RelicMapObjectProto crate{.RelicSpawnpointId = CRATE_SPAWN_POINT,
                                           .Relic = CRATE,
                                           .SpawnStartMs = call.server.Now().AddMinutes(-1).ToUnixMilliseconds(),
                                           .SpawnEndMs = call.server.Now().AddDays(1).ToUnixMilliseconds(),
                                           .SpawnCycle = CRATE_SPAWN_CYCLE};
    crate.SetChest({.ChestType = Protos::Relic::ChestType::CHEST_TYPE_1});
    crate.SpawnLocation = Protos::Map::ClientMapObjectSpawnLocationProto{.Location = place};
    const auto post =
        Tavro::GeoMath::GetOffsetLocation(at, Tavro::Length::FromMeters(CRATE_POST_METRES), CRATE_POST_BEARING);
    // The region is centred on the post's place while the relic keeps a location of its own, which
    // is what sets the two apart on the map.
    Protos::Map::ClientMapObjectProto region{
        .Id = regionId, .Center = Protos::Map::VertexProto{.LatDegrees = post.Latitude, .LngDegrees = post.Longitude}};
    region.SetGameRegion(Protos::Map::ClientGameRegionMapObjectProto{
        .Relics = {crate}, .RegionVisibility = Protos::Map::RegionVisibility::REGION_VISIBILITY_REVEALED});
    // The mission is tied to the region's id before the region goes onto the map, so the link is
    // in place by the time the region is there.
    map->storyMissions[regionId] = FIRST_CONTACT_MISSION_ID;
    map->SetRegion(call.server, region);
}

// Starts a queued mission. The mission must exist, its thread must be active if it has one, and it
// must still be QUEUED; these are checked in that order, and the first that fails decides the
// error.
StartMissionOutProto StartMission(Call& call, const StartMissionProto& request)
{
    using Status = StartMissionOutProto::Types::Status;
    StockStories(call.server, call.account);
    NarrativeState& state = call.account.Get<NarrativeState>();
    MissionProto* mission = state.missions.TryGet(request.MissionId);
    if (!mission)
        return {.Status = Status::ERROR_MISSION_NOT_IN_INVENTORY};
    // A mission that no thread tells of can be started as well; the reply then carries no thread
    // details.
    const StoredThread* thread = ThreadOfMission(state, request.MissionId);
    if (thread && thread->thread.State != ThreadState::ACTIVE)
        return {.Status = Status::ERROR_THREAD_NOT_ACTIVE};
    // Every state but QUEUED gets this answer, a dismissed or turned-in mission included.
    if (mission->State != MissionState::QUEUED)
        return {.Status = Status::ERROR_MISSION_ALREADY_STARTED};
    mission->State = MissionState::ACTIVE;
    Publish(call.server, call.account);
    if (request.MissionId == FIRST_CONTACT_MISSION_ID) {
        // The position is copied out inside the lambda, so the pedometer's state is let go before
        // the crate is laid and the map's state is taken. The return type is spelled out so that
        // both branches yield the same optional.
        const auto heard = [&]() -> std::optional<std::pair<double, double>> {
            auto pedometer = call.server.State<Pedometer>();
            const auto found = pedometer->lastHeard.find(call.account.Id());
            return found == pedometer->lastHeard.end() ? std::nullopt : std::optional(found->second);
        }();
        // Runs after the mission became ACTIVE, which PlaceTheSupplyCrate requires. When no
        // position has been heard yet, the crate waits for the first one, which reaches the same
        // function.
        if (heard)
            PlaceTheSupplyCrate(call, heard->first, heard->second);
    }
    StartMissionOutProto reply{.Status = Status::SUCCESS, .Mission = *mission};
    if (thread)
        reply.ContactThreadDetails = DetailsOf(state, *thread);
    return reply;
}

// Dismisses the mission alone. Its thread keeps its state, unlike in DismissThread, where both
// change.
DismissMissionOutProto DismissMission(Call& call, const DismissMissionProto& request)
{
    using Status = DismissMissionOutProto::Types::Status;
    StockStories(call.server, call.account);
    MissionProto* mission = call.account.Get<NarrativeState>().missions.TryGet(request.MissionId);
    if (!mission)
        return {.Status = Status::ERROR_MISSION_NOT_IN_INVENTORY};
    if (mission->Required)
        return {.Status = Status::ERROR_REQUIRED_MISSION};
    mission->State = MissionState::DISMISSED;
    Publish(call.server, call.account);
    return {.Status = Status::SUCCESS};
}

/// The tutorials that tell a story over the game, each with its own thread: the tutorial map's, the first fight's and
/// the welcome after it.
struct TutorialStory {
    // The key that AddTutorialThread searches by; with two rows for one tutorial, the first would
    // be taken.
    Protos::Tutorial::Tutorial tutorial;
    // A fixed id, so that a second request finds the thread made by the first.
    int64_t threadId;
    const char* templateId;
    const char* storyAsset;
    const char* title;
};

// A tutorial with no row here has no story, and asking for its thread gives
// ERROR_NO_CONTACT_THREAD_FOR_TUTORIAL. A new story needs a row and a thread id that no other
// thread uses.
constexpr TutorialStory TUTORIAL_STORIES[] = {
    {Protos::Tutorial::Tutorial::TUTORIAL_MAP, TUTORIAL_MAP_THREAD_ID, "CONTACT_THREAD_TUTORIAL_MAP", "story_ftue_map",
     "ID_THREAD_TUTORIAL_MAP_TITLE"},
    {Protos::Tutorial::Tutorial::TUTORIAL_COMBAT, TUTORIAL_COMBAT_THREAD_ID, "CONTACT_THREAD_TUTORIAL_COMBAT",
     "story_ftue_combat", "ID_THREAD_TUTORIAL_COMBAT_TITLE"},
    {Protos::Tutorial::Tutorial::TUTORIAL_POST_COMBAT_WELCOME, TUTORIAL_WELCOME_THREAD_ID,
     "CONTACT_THREAD_TUTORIAL_POST_COMBAT_WELCOME", "story_ftue_welcome", "ID_THREAD_TUTORIAL_WELCOME_TITLE"},
};

/// The tutorial's story as an active thread of Aldric's, made the first time it is asked for and given again after.
Protos::Tutorial::TutorialAddContactThreadOutProto
AddTutorialThread(Call& call, const Protos::Tutorial::TutorialAddContactThreadProto& request)
{
    using Status = Protos::Tutorial::TutorialAddContactThreadOutProto::Types::Status;
    if (static_cast<int32_t>(request.Tutorial) == 0)
        return {.Status = Status::ERROR_TUTORIAL_UNSET};
    const auto& completed = call.account.Get<Protos::Player::ClientPlayerProto>().CompletedTutorials;
    // An entry alone does not mean that the tutorial is done: it counts as completed once its
    // completion time is above zero.
    if (const auto* tutorial = completed.TryGet(int32_t(request.Tutorial)); tutorial && tutorial->CompletionMs > 0)
        return {.Status = Status::ERROR_TUTORIAL_ALREADY_COMPLETED};
    const auto story = std::ranges::find(TUTORIAL_STORIES, request.Tutorial, &TutorialStory::tutorial);
    if (story == std::end(TUTORIAL_STORIES))
        return {.Status = Status::ERROR_NO_CONTACT_THREAD_FOR_TUTORIAL};
    StockStories(call.server, call.account);
    NarrativeState& state = call.account.Get<NarrativeState>();
    // An existing thread is left as it is, so the choices already made in it survive when the
    // client asks again. Nothing is published in that case, as nothing changed.
    if (!state.threads.TryGet(story->threadId)) {
        const int64_t now = call.server.Now().ToUnixMilliseconds();
        // No MissionId is set, so CompleteThread asks for no turned-in mission, and the
        // conversation is ACTIVE rather than ACTIVE_MISSION.
        state.threads.insert_or_assign(
            story->threadId,
            StoredThread{.thread = ContactThreadProto{.ThreadId = story->threadId,
                                                      .ThreadTemplateId = story->templateId,
                                                      .ThreadPool = ContactThreadPoolType::CONTACT_THREAD_POOL_STORY,
                                                      .VersionNumber = 1,
                                                      .CreatedTimeMs = now,
                                                      .ActiveTimeMs = now,
                                                      .StartTimeMs = now,
                                                      .State = ThreadState::ACTIVE,
                                                      .Character = Character::CHARACTER_ALDRIC_VANE},
                         .storyAsset = story->storyAsset,
                         .title = story->title,
                         .conversation = Conversation::ACTIVE});
        Publish(call.server, call.account);
    }
    return {.Status = Status::SUCCESS,
            .ContactThreadDetails = DetailsOf(state, *state.threads.TryGet(story->threadId))};
}

// Hooks the narrative up to a server: first the templates that describe the two contacts and their
// portraits, then one handler for each RPC method, and last the position listener for the crate.
const Server::Feature NARRATIVE([](Server& server) {
    server.State<TemplateCatalog>()->Set("CONTACT_CHARACTER_ALDRIC_VANE",
                                         &TemplateCatalog::Template::SetClientContactTemplate,
                                         {.Character = Character::CHARACTER_ALDRIC_VANE,
                                          .DisplayName = "ID_CHARACTER_ALDRIC_VANE_NAME",
                                          .Description = "ID_CHARACTER_ALDRIC_VANE_DESC",
                                          .Alignment = Protos::Common::Alignment::ALIGNMENT_LUMARI});
    server.State<TemplateCatalog>()->Set("CONTACT_CHARACTER_SENTRIX",
                                         &TemplateCatalog::Template::SetClientContactTemplate,
                                         {.Character = Character::CHARACTER_SENTRIX,
                                          .DisplayName = "ID_CHARACTER_SENTRIX_NAME",
                                          .Description = "ID_CHARACTER_SENTRIX_DESC",
                                          .Alignment = Protos::Common::Alignment::ALIGNMENT_LUMARI});
    // The contacts' small portraits, which the chat and its banners show, lie beside the robots'.
    for (const auto& [character, portrait] :
         {std::pair{Character::CHARACTER_ALDRIC_VANE, "Aldric"}, std::pair{Character::CHARACTER_SENTRIX, "Sentrix"}})
        server.State<TemplateCatalog>()->Set("CHARACTER_ASSET_" + EnumName(character),
                                             &TemplateCatalog::Template::SetCharacterAssetTemplate,
                                             {.Enabled = true,
                                              .Character = character,
                                              .AssetBundleName = "characters/robots",
                                              .AssetSmallIcon = portrait});
    server.On<Method::GET_CONTACT_THREADS>(&GetContactThreads);
    server.On<Method::START_CONTACT_THREAD>(&StartThread);
    server.On<Method::UPDATE_CONTACT_THREAD>(&UpdateThread);
    server.On<Method::COMPLETE_CONTACT_THREAD>(&CompleteThread);
    server.On<Method::DISMISS_CONTACT_THREAD>(&DismissThread);
    server.On<Method::GET_CONTACT_THREAD_DETAILS>(&GetThreadDetails);
    server.On<Method::MARK_CONTACT_THREAD_NOTIFICATION_SEEN>(&MarkThreadSeen);
    server.On<Method::MARK_MISSION_COMPLETE_NOTIFICATION_SEEN>(&MarkMissionSeen);
    server.On<Method::START_MISSION>(&StartMission);
    server.On<Method::DISMISS_MISSION>(&DismissMission);
    server.On<Method::TUTORIAL_ADD_CONTACT_THREAD>(&AddTutorialThread);
    // A mission started before the phone was first heard gets its crate at the first position heard.
    server.OnPosition(&PlaceTheSupplyCrate);
});

} // namespace

// Lists the fields of a stored thread for the type builder; NarrativeState, described below, holds
// its threads in this form.
void StoredThread::Describe(TypeBuilder<StoredThread>& type)
{
    type.Field<&StoredThread::thread>()
        .Field<&StoredThread::storyAsset>()
        .Field<&StoredThread::title>()
        .Field<&StoredThread::conversation>();
}

// The flag has to go with the three maps: restored without it, StockStories would write the first
// stories again over the progress made in them.
void NarrativeState::Describe(TypeBuilder<NarrativeState>& type)
{
    type.Field<&NarrativeState::isStocked>()
        .Field<&NarrativeState::threads>()
        .Field<&NarrativeState::missions>()
        .Field<&NarrativeState::displays>();
}

// The account's id is part of the region's id, so each account has a crate region of its own:
// account 42 gets supply-crate-42. PlaceTheSupplyCrate relies on getting the same id each time.
std::string SupplyCrateRegionId(const std::string& accountId)
{
    return "supply-crate-" + accountId;
}

void StockStories(Server& server, Account& account)
{
    NarrativeState& state = account.Get<NarrativeState>();
    // The flag is set before the stories are added, so later calls return here at once. That lets
    // handlers call this on every request without resetting any mission.
    if (std::exchange(state.isStocked, true))
        return;
    AddFirstContact(server, state);
    AddDailyMission(server, state);
    // The daily missions are open from the start here, where no first-time tutorial unlocks them.
    PlayerInventory(server, account)
        .SetFeatureUnlocked(Protos::Unlock::GameFeatureUnlock::GAME_FEATURE_UNLOCK_DAILY_MISSIONS, true);
    // A single publish at the end covers both stories.
    Publish(server, account);
}

// Stores a thread made elsewhere, publishes it and returns its details. A thread that brings its
// own id replaces the one stored under it; an id of 0 asks for a fresh one.
ContactThreadDetailsProto AddStartedThread(Server& server, Account& account, StoredThread stored)
{
    NarrativeState& state = account.Get<NarrativeState>();
    if (stored.thread.ThreadId == 0) {
        // Counting starts at the welcome tutorial's id even if that thread does not exist yet, so
        // a fresh id does not take its place. If the highest stored id were 10 above it, the new
        // thread would get 11 above.
        int64_t highest = TUTORIAL_WELCOME_THREAD_ID;
        for (const auto& [id, thread] : state.threads)
            highest = std::max(highest, id);
        stored.thread.ThreadId = highest + 1;
    }
    // The id is copied out first because the next line moves the thread into the map, after which
    // it must not be read from here.
    const int64_t id = stored.thread.ThreadId;
    state.threads.insert_or_assign(id, std::move(stored));
    Publish(server, account);
    return DetailsOf(state, *state.threads.TryGet(id));
}

// Fills every progression to its goal and leaves the mission waiting for its turn-in. A mission
// that is unknown, still queued or already past ACTIVE is left alone without any sign to the
// caller.
void SucceedStoryMission(Server& server, Account& account, int64_t missionId)
{
    StockStories(server, account);
    MissionProto* mission = account.Get<NarrativeState>().missions.TryGet(missionId);
    if (!mission || mission->State != MissionState::ACTIVE)
        return;
    for (MissionProgressionProto& progression : mission->SuccessProgressions)
        progression.CurrentValue = progression.EndValue;
    // From here on the first story's crate is no longer laid, since that needs an ACTIVE mission.
    mission->State = MissionState::SUCCESS;
    Publish(server, account);
}

// Grants the reward of a mission that has reached SUCCESS. An empty result means that the id is
// not a story's, which is not the same as an error about one that is.
std::optional<TurnInMissionOutProto> TurnInStoryMission(Call& call, int64_t missionId)
{
    using Status = TurnInMissionOutProto::Types::Status;
    StockStories(call.server, call.account);
    NarrativeState& state = call.account.Get<NarrativeState>();
    MissionProto* mission = state.missions.TryGet(missionId);
    if (!mission)
        return std::nullopt;
    // Tested ahead of the progress check, so a repeated turn-in does not read as a mission still
    // unfinished, and the reward is not granted twice.
    if (mission->State == MissionState::TURNED_IN)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_NOT_IN_INVENTORY};
    if (mission->State != MissionState::SUCCESS)
        return TurnInMissionOutProto{.Status = Status::ERROR_MISSION_INSUFFICIENT_PROGRESS};
    mission->State = MissionState::TURNED_IN;
    mission->TurnInTimeMs = call.server.Now().ToUnixMilliseconds();
    PlayerInventory inventory(call);
    // The state and time were set above, so the copy of the mission in the reply shows it as
    // turned in. The category comes from the mission, since both story and daily missions pass
    // through here.
    TurnInMissionOutProto reply{.Status = Status::SUCCESS,
                                .Loot = inventory.Grant(mission->Reward.OrDefault()),
                                .Mission = *mission,
                                .Category = mission->Category};
    // The thread itself stays ACTIVE; turning the mission in is what allows CompleteThread to
    // close it.
    if (const StoredThread* thread = ThreadOfMission(state, missionId))
        reply.ContactThreadDetails = DetailsOf(state, *thread);
    Publish(call.server, call.account);
    return reply;
}

} // namespace Sandbox
