#pragma once

#include "assets/views/AsyncImageView.h"
#include "combat/api/core/CombatCardDisplay.h"

namespace Tavro {

class CombatCardComposableImageAssetArchive;

/// A combat card's whole picture. Its archive is made by the container, so it is injected.
class CombatCardImageView final : public AsyncImageView {
public:
    static void Describe(TypeBuilder<CombatCardImageView>& type);

    using AsyncImageView::SetImage;
    void SetImage(const CombatCardDisplay& display);

private:
    Ref<CombatCardComposableImageAssetArchive> m_assetArchive;
};

} // namespace Tavro
