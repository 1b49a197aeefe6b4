/*
 * Puts a debug permissions provider through three configured statuses and checks that its request
 * callback, its queries and its change signal report the same outcome.
 */
#include "debug/map/DebugMapOptions.h"
#include "signals/DeviceSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

class DebugMapOptionsTest : public SignalTest {};

TEST_F(DebugMapOptionsTest, EveryPermissionHasTheConfiguredStatus)
{
    // Bound by reference, so signals recorded by later passes of the loop appear here.
    const std::vector<PermissionsDidChangeSignal>& changes = Record<PermissionsDidChangeSignal>();
    for (const PermissionStatus status :
         {PermissionStatus::Authorized, PermissionStatus::Unauthorized, PermissionStatus::UnauthorizedForever}) {
        DebugPermissionsProvider& provider = *GetContainer().Create<DebugPermissionsProvider>();
        provider.m_settings.m_permissionStatus = status;
        // Starts empty on each pass, so the comparison below fails unless the callback has run
        // before RequestPermission returns.
        std::optional<PermissionStatus> answered;
        provider.RequestPermission(Permission::Camera, Unowned([&](PermissionStatus given) { answered = given; }));
        EXPECT_EQ(answered, status);
        EXPECT_EQ(provider.GetPermissionStatus(Permission::FineLocation), status);
        EXPECT_EQ(provider.IsAuthorized(Permission::Camera), status == PermissionStatus::Authorized);
        provider.ForceUpdateFineLocationPermission();
        // Stops the test here if no signal came, since back() on an empty vector is undefined.
        ASSERT_FALSE(changes.empty());
        EXPECT_EQ(changes.back().Permission, Permission::FineLocation);
        EXPECT_EQ(changes.back().IsAuthorized, status == PermissionStatus::Authorized);
    }
}

} // namespace Tavro
