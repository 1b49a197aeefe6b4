/*
 * Checks that the server keeps keys and values for each named entity: a later request replaces the
 * value of a key it names and leaves the others alone. The replies to the set requests and a final
 * read of the entity are both compared.
 */
#include "protocol/core/Rpc.h"
#include "protocol/prototype/PrototypingRpc.h"
#include "tests/support/SandboxTest.h"

namespace Sandbox {
namespace {

using namespace Corvane::SharedProtos::Prototype;
using Corvane::SharedProtos::Method;

// The two lists are paired by position. Their lengths are not checked here, so a test can send a
// key that has no value.
SetEntityKeysRequestProto Setting(const std::string& entity, std::vector<std::string> keys,
                                  std::vector<std::string> values)
{
    SetEntityKeysRequestProto request{.Data = PropertyBag{.Key = std::move(keys), .Value = std::move(values)}};
    request.SetEntityId(entity);
    return request;
}

class EntityKeysTest : public SandboxTest {
protected:
    GetEntityKeysResponseProto KeysOf(const std::string& entity)
    {
        GetEntityKeysRequestProto request;
        request.SetEntityId(entity);
        return Ask<Method::GET_ENTITY_KEYS>(request);
    }
};

TEST_F(EntityKeysTest, KeepsTheLatestValueOfEachKeyByEntity)
{
    SignIn();
    using Status = SetEntityKeysResponseProto::Types::Status;
    // An entity for which nothing has been set is reported as not found, not as an empty bag.
    EXPECT_EQ(KeysOf("region").Status, GetEntityKeysResponseProto::Types::Status::NOT_FOUND);

    auto reply = Ask<Method::SET_ENTITY_KEYS>(Setting("region", {"a", "b"}, {"1", "2"}));
    EXPECT_EQ(reply.Status, Status::SUCCESS);
    EXPECT_EQ(reply.UpdatedKeys, (std::vector<std::string>{"a", "b"}));
    Ask<Method::SET_ENTITY_KEYS>(Setting("region", {"a"}, {"3"}));
    reply = Ask<Method::SET_ENTITY_KEYS>(Setting("region", {"c"}, {}));
    EXPECT_EQ(reply.Status, Status::OTHER_ERROR); // a key without its value

    // Only a was replaced, so b keeps 2. The refused request must not have stored c.
    const PropertyBag stored = KeysOf("region").Data.OrDefault();
    EXPECT_EQ(stored.Key, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(stored.Value, (std::vector<std::string>{"3", "2"}));
}

} // namespace
} // namespace Sandbox
