/*
 * Declares a view that remembers its class, so that the same setup can run both when a class is
 * given and when the view starts.
 */
#pragma once

#include "characters/boostcores/BoostCoreArchives.h"
#include "engine/routine/Task.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Animator;
class Image;
} // namespace Engine

namespace Tavro {

/// The emblem of a boost core's class; hidden for none.
class UIBoostCoreIconView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<UIBoostCoreIconView>& type);

    void Prepare(BoostCoreClass coreClass);

protected:
    void OnStart() override;

private:
    void Configure();
    static Task<void> LoadIcon(Ref<UIBoostCoreIconView> self, BoostCoreClass coreClass);

    Ref<Image> m_image;
    Ref<Animator> m_animator;
    Ref<BoostCoreClassIconAssetArchive> m_classIconAssetArchive;
    // Starting at none keeps the image hidden until a class is set.
    BoostCoreClass m_class = BoostCoreClass::None;
};

} // namespace Tavro
