/*
 * Checks how the store handlers turn the text that a vendor supplies into prices, subscription
 * periods and purchase results. The functions under test are static and are called directly, so no
 * frames run and no server is needed. Bad input gives an empty value or Failure along with an
 * error line, and the test must take that line, because the base fixture fails on any error line
 * left over.
 */
#include "store/iap/vendor/GooglePlayVendorHandler.h"
#include "store/iap/vendor/SamsungVendorHandler.h"
#include "tests/support/EngineTest.h"
#include "tests/support/PlatformLog.h"

namespace Veltrix::Platform::InAppPurchases {
namespace {

using Internal::StoreVendorHandler;
using Unit = IapSubscriptionIntervalUnit;

class VendorParsingTest : public EngineTest {
protected:
    VendorParsingTest() { CapturePlatformLog(); }
};

TEST_F(VendorParsingTest, ReadsPricesExactly)
{
    // Google's price is a whole number of millionths in text form: 990000 / 1,000,000 = 0.99.
    const auto google = [](std::string micros) {
        return GooglePlayVendorHandler::ConvertToVendorSkuInfo({.ItemId = "pack", .PriceE6 = std::move(micros)});
    };
    EXPECT_EQ(google("990000")->Price.ToString(), "0.99");
    EXPECT_EQ(google("4990000")->Price.ToE6(), 4'990'000);
    // 19,990,000,000 does not fit in 32 bits, so this row would catch a narrower integer on the
    // way.
    EXPECT_EQ(google("19990000000")->Price.ToString(), "19990");
    // A price that is no number leaves out its product, rather than ending the look-up.
    EXPECT_FALSE(google("4.99 USD"));
    EXPECT_EQ(
        TakeErrors("Failed to convert vendor provided price (4.99 USD) to decimal.  Ignoring associated sku 'pack'"),
        1);

    // Samsung's price is decimal text instead, which may have spaces around it and commas between
    // thousands.
    const auto samsung = [](std::string price, bool isSubscription = false) {
        return SamsungVendorHandler::TryConvertToVendorSkuInfo(
            {.ItemId = "pack", .Price = std::move(price), .IsSubscription = isSubscription});
    };
    EXPECT_EQ(samsung("0.99")->Price.ToE6(), 990'000);
    EXPECT_EQ(samsung(" 1,234.50 ")->Price.ToString(), "1234.5");
    EXPECT_EQ(samsung("4.999999999")->Price.ToE6(), 4'999'999); // cut toward zero
    EXPECT_FALSE(samsung("free"));
    // The price is valid here; the product is refused because it is a subscription.
    EXPECT_FALSE(samsung("0.99", true));
    EXPECT_EQ(TakeErrors("Failed to convert vendor provided price (free)"), 1);
    EXPECT_EQ(TakeErrors("Found subscription sku 'pack'"), 1);
}

TEST_F(VendorParsingTest, ReadsSubscriptionPeriods)
{
    const std::pair<const char*, std::optional<IapSubscriptionInterval>> periods[] = {
        {"P1M", IapSubscriptionInterval{1, Unit::Month}},
        {"P3D", IapSubscriptionInterval{3, Unit::Day}},
        {"P2W", IapSubscriptionInterval{2, Unit::Week}},
        {"P1Y", IapSubscriptionInterval{1, Unit::Year}},
        {"", std::nullopt},
    };
    for (const auto& [text, interval] : periods)
        EXPECT_EQ(GooglePlayVendorHandler::TryParseSubscriptionInterval(text), interval) << text;

    // An amount of zero is refused, and units are case-sensitive, so m is not M. P1Y2M is reported
    // for its amount: a period has one number and one unit, and combined periods are not split up.
    const std::pair<const char*, const char*> faults[] = {
        {"P0W", "Invalid value for subscription period amount '0'"},
        {"P1m", "Failed to parse subscription period unit from 'P1m'"},
        {"P", "Failed to parse subscription period amount from 'P'"},
        {"PM", "Failed to parse subscription period amount from 'PM'"},
        {"PXM", "Failed to parse subscription period amount from 'PXM'"},
        {"P1Y2M", "Failed to parse subscription period amount from 'P1Y2M'"},
    };
    for (const auto& [text, error] : faults) {
        EXPECT_FALSE(GooglePlayVendorHandler::TryParseSubscriptionInterval(text)) << text;
        EXPECT_EQ(TakeErrors(error), 1) << text;
    }
}

TEST_F(VendorParsingTest, ReadsPurchaseResultsByExactName)
{
    EXPECT_EQ(StoreVendorHandler::TryParsePurchaseResult("Success"), PurchaseResult::Success);
    // The number of a result is accepted as well as its name.
    EXPECT_EQ(StoreVendorHandler::TryParsePurchaseResult("6"), PurchaseResult::UserCancelled);
    // Neither a different case nor a similar word matches; such text counts as Failure and is
    // logged with the text quoted.
    for (const char* text : {"success", "", "Succeeded"}) {
        EXPECT_EQ(StoreVendorHandler::TryParsePurchaseResult(text), PurchaseResult::Failure) << text;
        EXPECT_EQ(TakeErrors(fmt::format("Failed to parse purchase result string '{}'", text)), 1);
    }
}

} // namespace
} // namespace Veltrix::Platform::InAppPurchases
