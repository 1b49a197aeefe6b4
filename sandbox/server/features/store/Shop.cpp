#include "sandbox/server/features/store/Shop.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/iap/IapRpc.h"
#include "sandbox/device/store/StoreReceipts.h"
#include "sandbox/server/features/core/TemplateCatalog.h"
#include "sandbox/server/features/inventory/Inventory.h"

#include <nlohmann/json.hpp>

namespace Sandbox {

void RedeemedOrders::Describe(TypeBuilder<RedeemedOrders>& type)
{
    type.Field<&RedeemedOrders::orderIds>();
}

namespace {

using namespace Veltrix::Platform::Iap::Protos;
using Currency = PlayerInventory::Currency;
using ItemType = PlayerInventory::ItemType;

constexpr const char* REREVIV = "REREVIV";

std::vector<ShopSku> Catalogue()
{
    const auto pack = [](std::string id, int32_t amount) {
        return ShopSku{.id = std::move(id),
                       .isStoreSku = true,
                       .rereviv = amount,
                       .presentation = {{"STRING_ID", "ID_SHOP_REREVIV_PACK"}, {REREVIV, std::to_string(amount)}}};
    };
    const auto goods = [](std::string id, int32_t price, ItemType item, int32_t count) {
        return ShopSku{.id = std::move(id),
                       .rereviv = price,
                       .itemType = static_cast<int32_t>(item),
                       .itemCount = count,
                       .presentation = {{"ITEM_ID", EnumName(item)}}};
    };
    return {goods("shop.raidpass.1", 50, ItemType::ITEM_PASS, 1),
            goods("shop.repairkit.3", 20, ItemType::ITEM_HEALTH_SMALL, 3),
            goods("shop.beacon.3", 30, ItemType::ITEM_BEACON_1, 3), pack("rereviv.pack.100", 100),
            pack("rereviv.pack.550", 550)};
}

AvailableSkuProto AvailableSkuOf(const ShopSku& sku)
{
    AvailableSkuProto available{.Id = sku.id, .IsThirdPartyVendorItem = sku.isStoreSku, .CanBePurchased = true};
    if (sku.isStoreSku)
        available.CurrencyGranted.push_back({.CurrencyType = REREVIV, .Quantity = sku.rereviv});
    else
        available.Price.push_back({.CurrencyType = REREVIV, .Quantity = sku.rereviv});
    if (sku.itemCount > 0)
        available.GameItemContent.push_back({.Type = EnumName(ItemType(sku.itemType)), .Quantity = sku.itemCount});
    for (const auto& [key, value] : sku.presentation)
        available.PresentationData.push_back({.Key = key, .Value = value});
    return available;
}

/// A token that the phone store sends back with each purchase.
std::string PlayerTokenOf(Account& account)
{
    return "player-" + account.Id();
}

GetAvailableSkusAndBalancesOutProto GetCatalogue(Call& call, const GetAvailableSkusAndBalancesProto&)
{
    GetAvailableSkusAndBalancesOutProto reply{.Status = GetAvailableSkusAndBalancesOutProto::Types::Status::SUCCESS,
                                              .PlayerToken = PlayerTokenOf(call.account)};
    for (const ShopSku& sku : call.server.State<ShopState>()->catalogue)
        reply.AvailableSku.push_back(AvailableSkuOf(sku));
    const PlayerInventory inventory(call);
    for (const Currency currency : {Currency::REREVIV, Currency::UPGRADE_POINT, Currency::TINKREL_TOKEN})
        reply.Balance.push_back({.CurrencyType = EnumName(currency), .Quantity = inventory.Balance(currency)});
    return reply;
}

GetActiveSubscriptionsResponseProto GetSubscriptions(Call&, const GetActiveSubscriptionsRequestProto&)
{
    return {}; // The catalogue sells no subscription.
}

std::optional<ShopSku> FindSku(Call& call, const std::string& id)
{
    for (const ShopSku& sku : call.server.State<ShopState>()->catalogue) {
        if (sku.id == id)
            return sku;
    }
    return std::nullopt;
}

PurchaseSkuOutProto Purchase(Call& call, const PurchaseSkuProto& request)
{
    using Status = PurchaseSkuOutProto::Types::Status;
    const auto sku = FindSku(call, request.SkuId);
    if (!sku || sku->isStoreSku)
        return {.Status = Status::SKU_NOT_AVAILABLE};
    PlayerInventory inventory(call);
    if (const auto shop = call.server.State<ShopState>();
        const int32_t* limit = shop->itemLimits.TryGet(sku->itemType)) {
        if (sku->itemCount > 0 && inventory.Items(ItemType(sku->itemType)) + sku->itemCount > *limit)
            return {.Status = Status::OVER_INVENTORY_LIMIT};
    }
    const int32_t balance = inventory.Balance(Currency::REREVIV);
    if (balance < sku->rereviv)
        return {.Status = Status::BALANCE_TOO_LOW};
    inventory.SetBalance(Currency::REREVIV, balance - sku->rereviv);
    if (sku->itemCount > 0)
        inventory.AddItems(ItemType(sku->itemType), sku->itemCount);
    return {.Status = Status::SUCCESS,
            .CurrencyUpdate = {
                {.CurrencyName = REREVIV, .CurrencyDelta = -sku->rereviv, .CurrencyBalance = balance - sku->rereviv}}};
}

/// Credits a paid store order once: a receipt that comes again is accepted and grants nothing more.
bool Credit(Call& call, const std::string& orderId, const std::string& skuId)
{
    if (const auto refusals = call.server.State<ShopState>(); refusals->refuseRedemptions > 0) {
        --refusals->refuseRedemptions;
        return false;
    }
    const auto sku = FindSku(call, skuId);
    if (!sku || !sku->isStoreSku)
        return false;
    std::vector<std::string>& redeemed = call.account.Get<RedeemedOrders>().orderIds;
    if (std::ranges::find(redeemed, orderId) != redeemed.end())
        return true;
    redeemed.push_back(orderId);
    PlayerInventory inventory(call);
    inventory.SetBalance(Currency::REREVIV, inventory.Balance(Currency::REREVIV) + sku->rereviv);
    return true;
}

/// The receipt's fields, when it is well formed.
std::optional<nlohmann::json> ReadReceipt(const std::string& text)
{
    const nlohmann::json receipt = nlohmann::json::parse(text, nullptr, false);
    if (!receipt.is_object() || !receipt.contains("orderId") || !receipt.contains("productId"))
        return std::nullopt;
    return receipt;
}

RedeemGoogleReceiptOutProto RedeemGoogle(Call& call, const RedeemGoogleReceiptProto& request)
{
    using Status = RedeemGoogleReceiptOutProto::Types::Status;
    const auto receipt = ReadReceipt(request.Receipt);
    if (!receipt || !StoreReceipts::IsSigned(request.Receipt, request.ReceiptSignature))
        return {.Status = Status::FAILURE};
    const std::string orderId = (*receipt)["orderId"].get<std::string>();
    if (!Credit(call, orderId, (*receipt)["productId"].get<std::string>()))
        return {.Status = Status::FAILURE};
    return {.Status = Status::SUCCESS, .TransactionToken = "txn-" + orderId};
}

RedeemSamsungReceiptOutProto RedeemSamsung(Call& call, const RedeemSamsungReceiptProto& request)
{
    using Status = RedeemSamsungReceiptOutProto::Types::Status;
    const auto receipt = ReadReceipt(request.PurchaseData);
    if (!receipt || !receipt->contains("signature")
        || !StoreReceipts::IsSigned(request.PurchaseId + "/" + (*receipt)["productId"].get<std::string>(),
                                    (*receipt)["signature"].get<std::string>())
        || (*receipt)["orderId"] != request.PurchaseId)
        return {.Status = Status::FAILURE, .PurchaseId = request.PurchaseId};
    const bool credited = Credit(call, request.PurchaseId, (*receipt)["productId"].get<std::string>());
    return {.Status = credited ? Status::SUCCESS : Status::FAILURE, .PurchaseId = request.PurchaseId};
}

/// The raid pass, as the shop names and shows it.
void AddPassTemplate(TemplateCatalog& catalog)
{
    const std::string name = EnumName(ItemType::ITEM_PASS);
    catalog.Set(name, &TemplateCatalog::Template::SetItemTemplate,
                {.ItemType = ItemType::ITEM_PASS,
                 .ItemDisplay = Protos::Settings::ItemDisplayTemplateProto{.Name = "ID_ITEM_PASS_NAME",
                                                                           .Description = "ID_ITEM_PASS_DESCRIPTION"},
                 .ItemCategoryType = Protos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_PASS});
}

const Server::Feature SHOP([](Server& server) {
    server.State<ShopState>()->catalogue = Catalogue();
    AddPassTemplate(*server.State<TemplateCatalog>());
    server.On<IapAction::GET_AVAILABLE_SKUS_AND_BALANCES>(&GetCatalogue);
    server.On<IapAction::GET_ACTIVE_SUBSCRIPTIONS>(&GetSubscriptions);
    server.On<IapAction::PURCHASE_SKU>(&Purchase);
    server.On<IapAction::REDEEM_GOOGLE_RECEIPT>(&RedeemGoogle);
    server.On<IapAction::REDEEM_SAMSUNG_RECEIPT>(&RedeemSamsung);
});

} // namespace

} // namespace Sandbox
