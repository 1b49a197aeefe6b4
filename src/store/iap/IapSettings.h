#pragma once

#include <cstdint>

namespace Veltrix::Platform::InAppPurchases {

enum class AndroidStoreType : int32_t { GooglePlayStore = 0, SamsungGalaxyStore = 1 };
enum class SamsungStoreMode : int32_t {
    Production = 0,
    Test = 1,
    TestFailure = 2,
    ProductionInReleaseAndTestInDebug = 3
};
/// What the Samsung store side is told to be.
enum class SamsungOperationMode : int32_t { Production = 0, Test = 1, TestFailure = 2 };

/// How the purchase module is set up.
struct IapSettings {
    InAppPurchases::AndroidStoreType AndroidStoreType = InAppPurchases::AndroidStoreType::GooglePlayStore;
    InAppPurchases::SamsungStoreMode SamsungStoreMode = InAppPurchases::SamsungStoreMode::Production;
    bool EnableSubscriptions = false;
};

} // namespace Veltrix::Platform::InAppPurchases
