#pragma once

#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "signals/CharacterSignals.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Tavro {

class IBotLoadoutView;
class IEffectPopupController_Map;
class ICharacterLoadoutManager;
class IInventory;
class IItemInventoryRecord;
class UIButton;

/// The base of the screens on which the player picks the robot to take into a fight: its loadout, a marker while it
/// is out of hit points, a switch to another robot, which becomes the buddy, and a repair. What confirming does is
/// the subclass's.
class CharacterLoadoutViewControllerBase : public UIViewController,
                                           public ISignalListener<CharacterLoadoutDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<CharacterLoadoutViewControllerBase>& type);

    void Prepare(Protos::Common::Character initialCharacter) { Character = initialCharacter; }
    void SwitchBotDidTap();
    void RepairDidTap();
    void OnSignalFired(const CharacterLoadoutDidUpdateSignal& signal) override;

    /// The robot shown.
    std::optional<Protos::Common::Character> Character;

protected:
    CharacterLoadoutViewControllerBase() = default;

    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    virtual void OnConfirmLoadout() {}

private:
    void Display(Protos::Common::Character character);
    void ShowOutOfHealth(float health);
    void OnItemChosen(const std::shared_ptr<IItemInventoryRecord>& record);

    Ref<UIButton> m_confirmLoadoutButton;
    Ref<IBotLoadoutView> m_loadoutViewController;
    Ref<SceneObject> m_outOfHPView;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IInventory> m_inventory;
    Ref<IEffectPopupController_Map> m_effectPopupController;
};

} // namespace Tavro
