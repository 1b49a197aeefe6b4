#pragma once

#include "ui/kit/UIWindow.h"

namespace Tavro {

class IUIPrefabPool;
class UIViewControllerAssetArchive;
class UIWindowProxy;

/// The game's window. Its templates come from the pool, or else from a loaded bundle.
class UIWindow : public Nerin::UIWindow {
public:
    static void Describe(TypeBuilder<UIWindow>& type);

    /// Of exactly that class.
    Ref<Nerin::UIViewController> GetControllerPrefabOfType(const Type& type) override;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    Ref<UIViewControllerAssetArchive> m_uiViewControllerAssetArchive;
    Ref<IUIPrefabPool> m_prefabPool;
    Ref<UIWindowProxy> m_proxy;
};

} // namespace Tavro
