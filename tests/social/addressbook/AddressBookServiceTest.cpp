/*
 * Checks when the address book service sends its start-up contact sync, by running one sign-in and
 * start per combination of account kind, platform flag and game gate against the sandbox server.
 * The fixture's constructor prepares the signals, bindings, auth providers and a phone with
 * contacts, but leaves the container unstarted. Start then sets the switches, signs in and starts
 * the container, in that order. The test reads the outcome from two sides: the sync requests the
 * server counted over its accounts, and the service's own answer on whether the import is enabled.
 */
#include "tests/support/RPCTest.h"

#include "core/api/plugin/AuthSingleton.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "engine/content/Content.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Preferences.h"
#include "inventory/Inventory.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/service/VXInventoryService.h"
#include "platform/accounts/auth/AuthService.h"
#include "platform/accounts/kids/SuperAwesomeAuthProvider.h"
#include "platform/accounts/signin/GoogleAuthProvider.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/SocialUtil.h"
#include "sandbox/device/DevicePermissions.h"
#include "sandbox/device/social/PhoneContacts.h"
#include "sandbox/server/features/platform/KidsAccount.h"
#include "sandbox/server/features/socialmodule/AddressBook.h"
#include "sandbox/server/features/socialmodule/CrossGameSocial.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "social/SocialSystemInstaller.h"
#include "social/addressbook/AddressBookService.h"

namespace Tavro {
namespace {

namespace Constants = Veltrix::Platform::CrossGameSocial::CrossGameSocialConstants;
namespace TimeUtil = Veltrix::Platform::CrossGameSocial::TimeUtil;
using FeatureType =
    Veltrix::Platform::Protos::SocialClientFeatures::Types::CrossGameSocialClientSettingsProto::Types::FeatureType;

/// Longer ago than the server's interval of 20 days between full syncs.
constexpr int64_t TWENTY_ONE_DAYS_MS = 21LL * 24 * 60 * 60 * 1000;

/// The address book service as the social installer binds it from content, on a phone whose last contact sync is
/// due again, so that a start-up sync goes out unless something holds it back.
class AddressBookServiceTest : public RPCTest {
protected:
    // One combination and its outcome: syncs is the expected answer both for a request reaching
    // the server and for AddressBookImportEnabled, while what serves to label failures.
    struct Case {
        const char* what;
        const char* provider;
        bool isPlatformFlagOn;
        bool isGameGateOpen;
        bool syncs;
    };

    AddressBookServiceTest()
    {
        InstallRPC();
        Declare<LoginDidSucceedSignal, GameStateDidHardResetSignal, MapRegionStateDidChangeSignal,
                GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>, GlobalSocialSettingsDidUpdateSignal,
                GlobalTollakSettingsDidUpdateSignal, GameStateDidChangeSignal, PushTokenReceivedSignal, LogoutSignal>();
        Container& container = GetContainer();
        container.Bind<VXInventoryService>().WithInterfaces();
        container.Bind<Inventory>().WithInterfaces();
        // Kept in a member as well as bound, so that Start can still close the gate on the very
        // object that was bound.
        m_featureGates = container.Create<GlobalGameFeatureGateSettings>();
        container.BindInstance<IGlobalGameFeatureGateSettings>(m_featureGates);
        Install(Content::Parse<SocialSystemInstaller>(R"({"SocialSystemInstaller": {
            "m_socialSettings": {"$type": "SocialSettings", "m_codenameMaxLength": 12},
            "m_socialWebViewRunnerPrefab": "@builtin/social/SocialWebViewRunner",
            "m_addressBookServicePrefab": "@builtin/social/AddressBook"}})"));

        using namespace Veltrix::Platform::Auth;
        // Must come before the first call of Auth(), which dereferences the singleton.
        AuthSingleton::Initialize(GetServer().Url(), GetPlugin()->AuthManager());
        Auth().RegisterAuthProviders({
            std::make_shared<GoogleAuthProvider>(HostSettings::Get(PluginSingleton::GOOGLE_CLIENT_ID_SETTING)),
            std::make_shared<SuperAwesomeAuthProvider>(
                HostSettings::Get(PluginSingleton::SUPER_AWESOME_CLIENT_ID_SETTING),
                HostSettings::Get(PluginSingleton::SUPER_AWESOME_CLIENT_SECRET_SETTING)),
        });
        // With the permission granted and two contacts stored, neither can be the reason why a
        // case expected to stay silent sends nothing.
        GetDevice().Permissions().SetGranted(Sandbox::PhoneContacts::READ_CONTACTS, true);
        GetDevice().Get<Sandbox::PhoneContacts>().SetContacts({{"Bo", {}, {"+15550001"}}, {"Cy", {}, {"+15550002"}}});
        // The time is stored as decimal text in milliseconds since the epoch; 21 days are
        // 1,814,400,000 ms, one day past the interval.
        Preferences::SetString(Constants::LastSyncTimestampKey,
                               std::to_string(TimeUtil::GetMsSinceEpoch() - TWENTY_ONE_DAYS_MS));
    }

    static Veltrix::Platform::Auth::AuthService& Auth()
    {
        return *AuthSingleton::Get().As<Veltrix::Platform::Auth::AuthService>();
    }

    /// Signs in with the provider; the eager service sets itself up once the platform's flag is heard.
    void Start(const Case& c)
    {
        // The setter takes the disabled state, hence the negation: isGameGateOpen false passes
        // true.
        m_featureGates->SetFeatureDisabled(FeatureGate::AddressBook, !c.isGameGateOpen);
        // Only the case with the flag off touches the server's settings; the others run on the
        // sandbox's own defaults. The change is made before the login, so that the client signs in
        // to a server that already has it.
        if (!c.isPlatformFlagOn)
            GetServer()
                .State<Sandbox::CrossGameSocialFlags>()
                ->features.CrossGameSocialSettings.Mutable()
                .DisabledFeatures = {FeatureType::ADDRESS_BOOK_IMPORT};
        using namespace Veltrix::Platform::Auth;
        const Task<AuthResult> login =
            Auth()
                .Login(c.provider,
                       SuperAwesomeAuthProviderOptions(Sandbox::KidsAccount::USERNAME, Sandbox::KidsAccount::PASSWORD,
                                                       {"Location"}),
                       {})
                .ToTask();
        // ASSERT returns from this helper alone, so the helper must stay void, and a login that
        // fails leaves the container unstarted.
        ASSERT_TRUE(RunUntil([&] { return !login.IsRunning(); }, 90)) << LogText();
        ASSERT_EQ(login.Result().AuthStatus, AuthEvent::Authorized) << c.what;
        StartContainer();
    }

    /// The server's switches, as the game last heard them.
    Ref<GlobalGameFeatureGateSettings> m_featureGates;

    int SyncRequests()
    {
        // Summed over the accounts, so the test need not know which id the sign-in was given.
        int requests = 0;
        for (const std::string& id : GetServer().AccountIds())
            requests += GetServer().GetAccount(id)->Get<Sandbox::AddressBookState>().syncRequests;
        return requests;
    }
};

class EachGate : public AddressBookServiceTest, public testing::WithParamInterface<int> {
public:
    // The first row is the baseline and each further one changes a single input, so a sync there
    // points at that one condition.
    static constexpr Case CASES[] = {
        {"an adult with the import on", "google", true, true, true},
        {"a minor", "super_awesome", true, true, false},
        {"the platform's flag off", "google", false, true, false},
        {"the game's gate closed", "google", true, false, false},
    };
};

// The parameter is an index into CASES; the end of Range is exclusive, so four cases give 0 to 3.
INSTANTIATE_TEST_SUITE_P(AddressBook, EachGate, testing::Range(0, int(std::size(EachGate::CASES))));

TEST_P(EachGate, TheStartUpSyncGoesOnlyWhereTheImportWouldBeOffered)
{
    const Case& c = CASES[GetParam()];
    Start(c);
    const Ref<AddressBookService> service = Resolve<AddressBookService>();
    ASSERT_TRUE(service);
    if (c.syncs) {
        EXPECT_TRUE(RunUntil([&] { return SyncRequests() > 0; }, 30)) << c.what << "\n" << LogText();
    } else {
        // Absence can't be waited for, so five seconds are run to give an unwanted request time to
        // arrive before the count is read.
        RunSeconds(5);
        EXPECT_EQ(SyncRequests(), 0) << c.what;
    }
    EXPECT_EQ(service->AddressBookImportEnabled(), c.syncs) << c.what;
}

} // namespace
} // namespace Tavro
