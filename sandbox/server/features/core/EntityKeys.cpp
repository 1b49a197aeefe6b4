/*
 * Stores string pairs for each entity in server state and hands them back. SetKeys merges a
 * request's parallel Key and Value lists into the entity's pairs, and GetKeys splits the pairs
 * into two parallel lists again. Both reach the same EntityKeys through the server's State, so
 * what one call stores a later one can read.
 */
#include "protocol/core/Rpc.h"
#include "protocol/prototype/PrototypingRpc.h"
#include "sandbox/server/Server.h"

#include <map>

namespace Sandbox {

namespace {

using namespace Corvane::SharedProtos::Prototype;

/// The pairs stored for each entity, in the order they were first set.
struct EntityKeys {
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> byEntity;
};

SetEntityKeysResponseProto SetKeys(Call& call, const SetEntityKeysRequestProto& request)
{
    const PropertyBag& bag = request.Data.OrDefault();
    // Key[i] belongs to Value[i], so lists of unequal length are refused before the lookup below
    // can create an entry.
    if (bag.Key.size() != bag.Value.size())
        return {.Status = SetEntityKeysResponseProto::Types::Status::OTHER_ERROR};

    // operator[] creates a missing entry, so even an empty bag makes GetKeys answer SUCCESS with
    // no pairs instead of NOT_FOUND.
    auto& pairs = call.server.State<EntityKeys>()->byEntity[request.EntityId()];
    SetEntityKeysResponseProto reply{.Status = SetEntityKeysResponseProto::Types::Status::SUCCESS};
    for (size_t i = 0; i < bag.Key.size(); ++i) {
        // A repeated key keeps its place and takes the last value: keys a, b, a with values 1, 2,
        // 3 leave a=3, b=2, while UpdatedKeys lists a, b, a.
        const auto same = std::ranges::find(pairs, bag.Key[i], &std::pair<std::string, std::string>::first);
        if (same == pairs.end())
            pairs.emplace_back(bag.Key[i], bag.Value[i]);
        else
            same->second = bag.Value[i];
        reply.UpdatedKeys.push_back(bag.Key[i]);
    }
    return reply;
}

GetEntityKeysResponseProto GetKeys(Call& call, const GetEntityKeysRequestProto& request)
{
    const auto state = call.server.State<EntityKeys>();
    const auto found = state->byEntity.find(request.EntityId());
    if (found == state->byEntity.end())
        return {.Status = GetEntityKeysResponseProto::Types::Status::NOT_FOUND};

    PropertyBag bag;
    for (const auto& [key, value] : found->second) {
        bag.Key.push_back(key);
        bag.Value.push_back(value);
    }
    return {.Status = GetEntityKeysResponseProto::Types::Status::SUCCESS, .Data = bag};
}

const Server::Feature ENTITY_KEYS([](Server& server) {
    server.On<Corvane::SharedProtos::Method::SET_ENTITY_KEYS>(&SetKeys);
    server.On<Corvane::SharedProtos::Method::GET_ENTITY_KEYS>(&GetKeys);
});

} // namespace

} // namespace Sandbox
