#pragma once

#include "ui/cells/GenericTableCell.h"
#include "ui/lists/UIGridScrollViewBase.h"

#include <memory>

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IInventory;
class IPlayerManager;
class RelicIconImageView;
class RelicItemInventoryRecord;
class RelicUnlockerIconImageView;
class RelicUnlockerItemInventoryRecord;
class UIIconImageView;

/// One relic of the player's: its icon, seated in its decoder once paired, and how far the player has walked of the
/// way it needs, in a gold frame once it has opened.
class RelicScrollerCellView final : public ScrollerCellViewBase<std::shared_ptr<RelicItemInventoryRecord>> {
public:
    static void Describe(TypeBuilder<RelicScrollerCellView>& type);

    void Configure(const std::shared_ptr<RelicItemInventoryRecord>& record) override;

private:
    void ShowIcon(const RelicItemInventoryRecord& record, bool isPaired);

    Ref<UIIconImageView> m_frameImageView;
    Ref<Engine::Image> m_progressImage;
    Ref<SceneObject> m_progressObject;
    Ref<Nerin::UITextView> m_progressTextView;
    Ref<RelicIconImageView> m_relicIconImageView;
    Ref<IInventory> m_inventory;
    Ref<IPlayerManager> m_playerManager;
};

/// One row of the relic grid.
class RelicScrollerMultiCellView final
    : public ScrollerMultiCellViewBase<std::shared_ptr<RelicItemInventoryRecord>, RelicScrollerCellView> {
public:
    static void Describe(TypeBuilder<RelicScrollerMultiCellView>& type) { type.NoMembers(); }
};

/// The player's relics, two to a row unless content says otherwise.
class RelicScrollView final
    : public UIGridScrollViewBase<std::shared_ptr<RelicItemInventoryRecord>, RelicScrollerMultiCellView> {
public:
    static void Describe(TypeBuilder<RelicScrollView>& type) { type.NoMembers(); }
};

/// A decoder in a list: its name, with the size of its stack unless it never wears out, and its icon.
class RelicUnlockerItemInventoryCellView final : public GenericTableCell {
public:
    static constexpr const char* NAME_TEXT = "ID_RELICS_UNLOCKER_NAME";

    static void Describe(TypeBuilder<RelicUnlockerItemInventoryCellView>& type);

    void Prepare(const RelicUnlockerItemInventoryRecord& record, int32_t stackNumber);

private:
    void OnDestroy() override;

    Ref<RelicUnlockerIconImageView> m_relicUnlockerIconImageView;
    std::string m_relicUnlockerNameTextID = NAME_TEXT;
};

} // namespace Tavro
