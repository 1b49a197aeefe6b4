#include "account/messages/PushTokenManager.h"
#include "engine/runtime/Time.h"
#include "sandbox/device/Device.h"
#include "sandbox/device/push/DevicePush.h"
#include "signals/DeviceSignals.h"
#include "signals/PlayerSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

/// The phone's push manager has its token a frame after it is first asked, so the first answer is none.
class PushTokenManagerTest : public SignalTest {
protected:
    PushTokenManagerTest()
    {
        Declare<AuthDidSucceedSignal>();
        m_tokens = &Record<PushTokenReceivedSignal>();
        m_manager = CreateComponent<PushTokenManager>();
        StartContainer();
    }

    Sandbox::Device m_device{GetRuntime(), Folder()};
    std::vector<PushTokenReceivedSignal>* m_tokens = nullptr;
    Ref<PushTokenManager> m_manager;
};

TEST_F(PushTokenManagerTest, EachSignInAsksUntilThePhoneHasATokenAndAnnouncesItOnce)
{
    RunSeconds(5);
    EXPECT_TRUE(m_tokens->empty()) << "nothing is asked before a sign-in";

    Bus().Fire(AuthDidSucceedSignal{});
    RunSeconds(PushTokenManager::RETRY_SECONDS - 0.1);
    EXPECT_TRUE(m_tokens->empty()) << "the phone had none at the first ask";
    RunSeconds(0.2);
    ASSERT_EQ(m_tokens->size(), 1U);
    EXPECT_EQ(m_tokens->back().PushToken, m_device.Get<Sandbox::DevicePush>().Token());
    EXPECT_EQ(m_manager->PushToken(), m_device.Get<Sandbox::DevicePush>().Token());

    // The phone knows its token now: a second sign-in announces it at once, and nothing more follows.
    Bus().Fire(AuthDidSucceedSignal{});
    RunFrames();
    EXPECT_EQ(m_tokens->size(), 2U);
    RunSeconds(10);
    EXPECT_EQ(m_tokens->size(), 2U);
}

} // namespace
} // namespace Tavro
