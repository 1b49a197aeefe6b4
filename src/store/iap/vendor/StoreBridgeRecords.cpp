/*
 * Lists, field by field, what a store's record of one item for sale puts into the JSON and takes
 * out of it; a member missing from its chain would stay out of the message.
 */
#include "store/iap/vendor/StoreBridgeRecords.h"

namespace Veltrix::Platform::InAppPurchases::Internal {

void GooglePlay::PurchasableItemDetails::Describe(TypeBuilder<PurchasableItemDetails>& type)
{
    type.Field<&PurchasableItemDetails::ItemId>()
        .Field<&PurchasableItemDetails::Title>()
        .Field<&PurchasableItemDetails::Description>()
        .Field<&PurchasableItemDetails::PriceE6>()
        .Field<&PurchasableItemDetails::FormattedPrice>()
        .Field<&PurchasableItemDetails::CurrencyCode>()
        .Field<&PurchasableItemDetails::IsSubscription>()
        .Field<&PurchasableItemDetails::SubscriptionPeriod>();
}

// The price travels as Price in plain currency units here, where Google Play has PriceE6 in
// millionths: 4.99 is "4.99" in this record and "4990000" in the other.
void Samsung::PurchasableItemDetails::Describe(TypeBuilder<PurchasableItemDetails>& type)
{
    type.Field<&PurchasableItemDetails::ItemId>()
        .Field<&PurchasableItemDetails::Title>()
        .Field<&PurchasableItemDetails::Description>()
        .Field<&PurchasableItemDetails::Price>()
        .Field<&PurchasableItemDetails::FormattedPrice>()
        .Field<&PurchasableItemDetails::CurrencyCode>()
        .Field<&PurchasableItemDetails::IsSubscription>();
}

} // namespace Veltrix::Platform::InAppPurchases::Internal
