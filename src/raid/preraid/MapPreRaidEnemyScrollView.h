#pragma once

#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "raid/api/records/MapRaidData.h"
#include "ui/api/lists/StandardScrollViewContext.h"
#include "ui/lists/AnimatedDriftelCell.h"
#include "ui/lists/UIScrollView.h"

namespace Engine {
class Image;
}

namespace Nerin {
class Halvorn;
class UITextView;
} // namespace Nerin

namespace Tavro {

class ICombatGameMasterTemplates;
class UIButton;
class UICharacterPrefabArchive;

/// One enemy of a raid's preview list.
struct MapPreRaidEnemyViewModel {
    RaidEnemyData EnemyData;
};

/// An enemy of the raid at full health: its name, its health and its model.
class MapPreRaidEnemyPreviewCell final
    : public AnimatedDriftelCell<MapPreRaidEnemyViewModel, StandardScrollViewContext> {
public:
    static void Describe(TypeBuilder<MapPreRaidEnemyPreviewCell>& type);

    void UpdateContent(const MapPreRaidEnemyViewModel& item) override;
    const MapPreRaidEnemyViewModel& ViewModel() const { return m_viewModel; }

    Event<Ref<MapPreRaidEnemyPreviewCell>> OnDidTap;

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnCellTapped();
    static Task<> ShowModel(Ref<MapPreRaidEnemyPreviewCell> cell, Protos::Common::Character character);

    MapPreRaidEnemyViewModel m_viewModel;
    Ref<UIButton> m_cellButton;
    Ref<Nerin::Halvorn> m_characterView;
    Ref<Nerin::UITextView> m_enemyNameTextView;
    Ref<Engine::Image> m_healthBarImage;
    Ref<Nerin::UITextView> m_healthRatioTextView;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
    Ref<UICharacterPrefabArchive> m_uiCharactersArchive;
    /// The newest enemy asked for: a model that arrives for an earlier one is not shown.
    Protos::Common::Character m_shownCharacter{};
};

/// A raid's enemies, one preview cell each.
class MapPreRaidEnemyScrollView final : public UIScrollView<MapPreRaidEnemyViewModel> {
public:
    static void Describe(TypeBuilder<MapPreRaidEnemyScrollView>& type) { type.NoMembers(); }

    /// Ignores a negative index or the one selected; one past the last selects the last.
    void Select(int index);
};

} // namespace Tavro
