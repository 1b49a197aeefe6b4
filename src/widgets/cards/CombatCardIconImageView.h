#pragma once

#include "assets/views/AsyncImageView.h"
#include "combat/api/core/CombatCardDisplay.h"

namespace Tavro {

/// A combat card's composed icon, loaded from the authored archive of card icons.
class CombatCardIconImageView final : public AsyncImageView {
public:
    static void Describe(TypeBuilder<CombatCardIconImageView>& type);

    using AsyncImageView::SetImage;
    void SetImage(const CombatCardDisplay& display);

private:
    Ref<IAsyncAssetArchive<CombatCardDisplay, Sprite>> m_combatCardComposableIconImageAssetArchive;
};

} // namespace Tavro
