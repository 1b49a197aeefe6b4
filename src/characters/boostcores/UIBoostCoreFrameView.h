#pragma once

#include "characters/boostcores/BoostCoreArchives.h"
#include "engine/routine/Task.h"
#include "foundation/tarrow/Timer.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Tavro {

/// The animated frame of a boost core: its sheet of sprites played once, each for the asset's interval, holding the
/// last until the next reset.
class UIBoostCoreFrameView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIBoostCoreFrameView>& type);

    void Prepare(BoostCoreID identifier);
    /// Before the first sprite, and after a reset.
    bool IsResetAndIdle() const { return m_currentSpriteIndex == RESET_INDEX; }

protected:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static constexpr int RESET_INDEX = -1;

    void AssignAssets();
    static Task<void> LoadSprites(Ref<UIBoostCoreFrameView> self, BoostCoreID identifier);
    void ResetAnimation();
    void ShowSprite(const Ref<Sprite>& sprite);

    Ref<Image> m_image;
    Ref<Animator> m_animator;
    Ref<BoostCoreFrameAssetArchive> m_frameAssetArchive;
    BoostCoreID m_identifier;
    Ref<BoostCoreFrameAsset> m_asset;
    std::vector<Ref<Sprite>> m_sprites;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
    int m_currentSpriteIndex = RESET_INDEX;
};

} // namespace Tavro
