/*
 * Uses the first byte to choose one reader for the remaining bytes, then drives store data through
 * the conversions the client applies to it. Products and the catalogue only have to convert
 * without an unexpected exception, while a price must also survive being written and read again. A
 * FormatError counts as a proper refusal; any other exception ends the run.
 */
#include "engine/reflect/Fields.h"
#include "protocol/iap/IapRpc.h"
#include "store/iap/RefreshHandler.h"
#include "store/iap/ServerStoreInfoProvider.h"
#include "store/iap/vendor/GooglePlayVendorHandler.h"
#include "store/iap/vendor/SamsungVendorHandler.h"

using namespace Engine;
using namespace Veltrix::Platform::InAppPurchases;

namespace {

// COUNT has to stay last because the first byte is taken modulo it: with five inputs before it, 7
// gives 2 and picks Period. Inserting or reordering entries changes what saved inputs mean.
enum class Input : uint8_t { GoogleProducts, SamsungProducts, Period, Price, Catalogue, COUNT };

// Convert is the vendor's own function; an item for which it yields nothing is skipped, and the
// rest have their price scaled as well.
template <class Response, class Convert>
void ReadProducts(std::string_view json, Convert convert)
{
    for (const auto& item : FromJson<Response>(json).Items) {
        if (const auto product = convert(item))
            product->Price.ToE6();
    }
}

/// A price that reads back from its own text is the same amount.
void ReadPrice(std::string_view text)
{
    // The text is tried in both styles, but the written form is read with the default one, so
    // ToString must produce what Parse accepts without being told a style.
    for (const bool anyStyle : {false, true}) {
        const auto price = IapDecimal::Parse(text, anyStyle);
        if (!price)
            continue;
        price->ToE6();
        const auto again = IapDecimal::Parse(price->ToString());
        if (!again || *again != *price)
            std::abort();
    }
}

void ReadCatalogue(std::span<const uint8_t> bytes)
{
    using namespace Veltrix::Platform::Iap::Protos;
    const auto reply = GetAvailableSkusAndBalancesOutProto::Parse(bytes);
    const ServerStoreInfo server = ServerStoreInfoProvider::Convert(reply, nullptr);
    // Each server item gets a vendor product with the same id and otherwise default fields, so the
    // merge below has a counterpart for every sku.
    GetVendorSkuInfoResponse products{.Succeeded = true};
    for (const auto& sku : server.Items)
        products.Skus.push_back({.SkuId = sku.SkuId});
    // The first two arguments are null, so this holds only while ConvertToStoreInfo does without
    // them.
    const Internal::RefreshHandler handler(nullptr, nullptr, true);
    handler.ConvertToStoreInfo(server, products);
}

} // namespace

// The first byte says what the rest is: the phone stores' product look-ups as JSON, a subscription period, a price
// text, or the server's catalogue.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const auto input = static_cast<Input>(data[0] % static_cast<uint8_t>(Input::COUNT));
    const std::span<const uint8_t> rest(data + 1, size - 1);
    const std::string_view text(reinterpret_cast<const char*>(rest.data()), rest.size());
    try {
        switch (input) {
        case Input::GoogleProducts:
            ReadProducts<Internal::GooglePlay::GetSkuInfoResponse>(text,
                                                                   &GooglePlayVendorHandler::ConvertToVendorSkuInfo);
            break;
        case Input::SamsungProducts:
            ReadProducts<Internal::Samsung::GetSkuInfoResponse>(text, &SamsungVendorHandler::TryConvertToVendorSkuInfo);
            break;
        case Input::Period:
            GooglePlayVendorHandler::TryParseSubscriptionInterval(std::string(text));
            break;
        case Input::Price:
            ReadPrice(text);
            break;
        case Input::Catalogue:
        // The modulo never yields COUNT; its label just completes the switch.
        case Input::COUNT:
            ReadCatalogue(rest);
            break;
        }
    } catch (const FormatError&) {
    }
    return 0;
}
