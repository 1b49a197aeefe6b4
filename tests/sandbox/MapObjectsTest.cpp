#include "sandbox/server/features/MapObjects.h"
#include "protocol/core/Rpc.h"
#include "protocol/map/MapObject.h"
#include "protocol/map/MapObjectRpc.h"
#include "sandbox/device/DeviceLocation.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using Corvane::SharedProtos::Method;
using Protos::Map::ClientMapObjectProto;

class MapObjectsTest : public SandboxTest {
protected:
    std::vector<ClientMapObjectProto> Query()
    {
        std::vector<ClientMapObjectProto> objects;
        for (const auto& entity : Ask<Method::GET_MAP_OBJECTS>({}).Entities)
            objects.push_back(ClientMapObjectProto::Parse(entity.Payload));
        return objects;
    }
};

TEST_F(MapObjectsTest, BringsTheRegionsAroundWhereThePhoneIsAndFlagsAFastPlayer)
{
    SignIn();
    std::vector<ClientMapObjectProto> objects = Query();
    ASSERT_EQ(objects.size(), 25u);
    const ClientMapObjectProto home =
        MapObjects::RegionAt(DeviceLocation::HOME_LATITUDE, DeviceLocation::HOME_LONGITUDE);
    EXPECT_TRUE(std::ranges::any_of(objects, [&](const auto& object) { return object.Id == home.Id; }));
    EXPECT_EQ(home.GameRegion()->Vertices.size(), 4u);
    EXPECT_FALSE(objects.front().IsPlayerOverSpawnSpeedLimit);

    // A kilometre in a second is far over the limit; the regions follow the phone.
    RunSeconds(1);
    GetDevice().Location().MoveBy(0, 1000);
    objects = Query();
    EXPECT_TRUE(objects.front().IsPlayerOverSpawnSpeedLimit);
    EXPECT_FALSE(std::ranges::any_of(objects, [&](const auto& object) { return object.Id == home.Id; }));

    // Standing still, the player is soon slow again.
    RunSeconds(MapObjects::STANDING_STILL_SECONDS + 1);
    EXPECT_FALSE(Query().front().IsPlayerOverSpawnSpeedLimit);
    GetDevice().Location().MoveBy(0, 5);
    EXPECT_FALSE(Query().front().IsPlayerOverSpawnSpeedLimit) << "walking pace";
}

} // namespace
} // namespace Sandbox
