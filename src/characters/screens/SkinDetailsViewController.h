#pragma once

#include "ui/screens/UIViewController.h"

namespace Tavro {

class UIButton;

/// A robot skin's details, with its equip button. Skins cannot be equipped yet, so the button is heard and changes
/// nothing.
class SkinDetailsViewController final : public UIViewController {
public:
    static void Describe(TypeBuilder<SkinDetailsViewController>& type);

private:
    void ConfigureViews() override;
    void ViewWillUnload() override;
    void OnEquipTapped();

    Ref<UIButton> m_equipButton;
};

} // namespace Tavro
