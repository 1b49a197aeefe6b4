#pragma once

#include "assets/archives/IconArchives.h"
#include "assets/views/AsyncImageViewBase.h"

namespace Tavro {

/// The icon of a shop currency.
class CurrencyImageView final
    : public AsyncImageViewBase<CurrencyIconAssetArchive,
                                Protos::InAppPurchase::CorvaneCurrencyProto::Types::Currency> {
public:
    static void Describe(TypeBuilder<CurrencyImageView>& type);
};

} // namespace Tavro
