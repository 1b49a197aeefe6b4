#pragma once

#include "combat/api/effects/popups/EffectPopupInfo.h"
#include "combat/api/effects/popups/IEffectPopupController_Map.h"
#include "engine/scene/Component.h"

namespace Tavro {

class EffectPopupController;
class GameOptions;
class ICharacterLoadoutGameMasterTemplates;
class ICharacterLoadoutManager;
class IPlayerProgressionManager;

/// Shows how much health a repair item gave a robot, over the screen where it was used.
class EffectPopupController_Map final : public Component, public IEffectPopupController_Map {
public:
    static void Describe(TypeBuilder<EffectPopupController_Map>& type);

    /// For IInventory::UseCharacterItem: shows the heal once the server has answered.
    const IInventory::UseCharacterItemCallback& UseItemCallback() const { return _useItemCallback; }
    /// The same for a use on `target` that starts now: the heal is measured from the robot's health at this moment,
    /// as the delta of the reply's batch may bring the healed health before the reply itself.
    IInventory::UseCharacterItemCallback UseItemCallbackFor(Protos::Common::Character target) override;

private:
    void OnUseItem(const UseCharacterItemResult& result, const std::shared_ptr<IItemInventoryRecord>& record,
                   ItemUsedLocation itemUsedLocation, Protos::Common::Character targetCharacter);
    void ShowHeal(const UseCharacterItemResult& result, const std::shared_ptr<IItemInventoryRecord>& record,
                  ItemUsedLocation itemUsedLocation, Protos::Common::Character targetCharacter,
                  std::optional<int32_t> healthBefore);
    bool TrySetStartPoint(ItemUsedLocation itemUsedLocation);

    Ref<EffectPopupController> m_effectPopupController;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Ref<IPlayerProgressionManager> m_progressionManager;
    Ref<ICharacterLoadoutGameMasterTemplates> m_loadoutTemplates;
    Ref<GameOptions> m_gameOptions;
    std::vector<EffectPopupStartPosTransform> m_mapStartPositionTransformsList;
    int32_t m_allyHealth = 0; ///< After the last heal shown.
    IInventory::UseCharacterItemCallback _useItemCallback{this, &EffectPopupController_Map::OnUseItem};
};

} // namespace Tavro
