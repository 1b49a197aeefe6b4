#pragma once

#include "assets/archives/CombatArchives.h"
#include "assets/views/AsyncImageViewBase.h"
#include "foundation/tarrow/scene/AnimatorHandles.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIScrollView.h"

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICombatGameMasterTemplates;
class RaidDifficultyView;

/// One floor's enemy of a raid's list, finished once the floor is won.
struct RaidCharacterViewModel {
    RaidEnemyData RaidData;
    bool IsFinished = false;
};

/// The picture of an enemy robot.
class RaidCharacterImageView final : public AsyncImageViewBase<EnemyCharacterImageArchive, Protos::Common::Character> {
public:
    static void Describe(TypeBuilder<RaidCharacterImageView>& type) { type.NoMembers(); }
};

/// One enemy of the list: its picture, name, difficulty and health, and a mark once its floor is won.
class RaidCharacterCell final : public AnimatedDriftelCell<RaidCharacterViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<RaidCharacterCell>& type);

    void UpdateContent(const RaidCharacterViewModel& item) override;

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<RaidDifficultyView> m_difficultyView;
    Ref<Nerin::UITextView> m_hpTextView;
    std::string m_hpFormatText = "ID_RAID_CHARACTER_HP_FORMAT";
    Tarrow::AnimatorBoolHandle m_isFinishedHandle = "IsFinished";
    Ref<RaidCharacterImageView> m_characterImageView;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
};

/// A raid's enemies, one cell for each floor, with the floors before the current one finished.
class RaidCharacterScrollView final : public UIScrollView<RaidCharacterViewModel> {
public:
    static void Describe(TypeBuilder<RaidCharacterScrollView>& type) { type.NoMembers(); }

    void Configure(const std::vector<RaidEnemyData>& characters, int32_t currentLevelIndex);
    void SetLevelFinished(int32_t index);

private:
    std::vector<RaidCharacterViewModel> m_viewModels;
};

} // namespace Tavro
