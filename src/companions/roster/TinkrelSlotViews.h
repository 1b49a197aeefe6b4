#pragma once

#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelSlot.h"
#include "companions/api/TinkrelTemplate.h"
#include "companions/art/TinkrelPortraitArchive.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/common/CharacterFwd.h"
#include "ui/kit/UIView.h"
#include "ui/lists/ScrollerMultiCellViewBase.h"
#include "ui/lists/UIGridScrollViewBase.h"

namespace Engine {
class Image;
}

namespace Nerin {
class UITextView;
}

namespace Tavro {

class ICharacterLoadoutManager;
class ITinkrelGameMasterTemplates;
class IInventory;
class UIButton;
enum class UnequipTinkrelStatus;
struct TinkrelTemplate;

/// A companion that a loadout carries: its name and the small portrait of its current level.
class TinkrelSlotView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TinkrelSlotView>& type);

    const TinkrelSlot& Slot() const { return m_slot; }
    void SetSlot(const TinkrelSlot& slot) { m_slot = slot; }
    void ConfigureView(const TinkrelSlot& slot);

private:
    static Task<> ShowPortrait(Ref<TinkrelSlotView> self, Protos::Tinkrel::Tinkrel tinkrel);

    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Engine::Image> m_iconImage;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<IInventory> m_inventory;
    Ref<TinkrelSmallPortraitArchive> m_portraitArchive;
    TinkrelSlot m_slot;
};

/// A companion in a robot's loadout, with the button that takes it out.
class TinkrelSlotUIView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<TinkrelSlotUIView>& type);

    void Set(Protos::Common::Character character, const TinkrelInventoryRecord& record);

protected:
    void OnAwake() override;
    void OnDestroy() override;

private:
    void OnUnequipTapped();
    void OnUnequipped(UnequipTinkrelStatus status);

    Ref<Nerin::UITextView> m_nameTextView;
    Ref<UIButton> m_unequipButton;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelTemplates;
    Ref<ICharacterLoadoutManager> m_loadoutManager;
    Protos::Common::Character m_character{};
    TinkrelInventoryRecord m_tinkrelInventoryRecord;
};

/// One companion kind of a template list: its name and the large portrait of the level the player has, or of its
/// first level.
class TinkrelScrollerCellView final : public ScrollerCellViewBase<TinkrelTemplate> {
public:
    static void Describe(TypeBuilder<TinkrelScrollerCellView>& type);

    void Configure(const TinkrelTemplate& tinkrel) override;

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<TinkrelLargePortraitImageView> m_tinkrelImageView;
    Ref<IInventory> m_inventory;
    Ref<ITinkrelGameMasterTemplates> m_tinkrelsGMT;
};

/// One row of the companions' grid.
class TinkrelScrollerMultiCellView final : public ScrollerMultiCellViewBase<TinkrelTemplate, TinkrelScrollerCellView> {
public:
    static void Describe(TypeBuilder<TinkrelScrollerMultiCellView>& type) { type.NoMembers(); }
};

/// A grid of companion kinds, each with its name and portrait.
class TinkrelScrollView final : public UIGridScrollViewBase<TinkrelTemplate, TinkrelScrollerMultiCellView> {
public:
    static void Describe(TypeBuilder<TinkrelScrollView>& type) { type.NoMembers(); }
};

} // namespace Tavro
