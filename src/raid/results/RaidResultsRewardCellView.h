#pragma once

#include "raid/api/records/MapRaidData.h"
#include "ui/kit/UIView.h"

namespace Engine {
class Image;
}

namespace Tavro {

class ICombatGameMasterTemplates;
class RaidCharacterImageView;
class UILocalizedTextView;

/// One floor's enemy among a raid's rewards, locked while the floor is not won.
class RaidResultsRewardCellView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<RaidResultsRewardCellView>& type);

    void ConfigureCell(const RaidEnemyData& enemy, bool won);

private:
    Ref<RaidCharacterImageView> m_enemyPortraitImage;
    Ref<UILocalizedTextView> m_enemyNameText;
    Ref<Engine::SceneObject> m_lockImage;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
};

} // namespace Tavro
