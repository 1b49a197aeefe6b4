#pragma once

#include "companions/TinkrelInfo.h"
#include "ui/lists/UIScrollViewBase.h"

namespace Engine {
class Image;
}
namespace Nerin {
class UITextView;
}

namespace Tavro {

class BotIconImageView;
class CombatCardView;
class ICharacterLoadoutManager;

/// One companion of the selection list: its name, its card and what it does, and the portrait of the robot that
/// carries it, lit while chosen.
class TinkrelLoadoutScrollerCellView final : public ScrollerCellViewBase<TinkrelInfo> {
public:
    static void Describe(TypeBuilder<TinkrelLoadoutScrollerCellView>& type);
    void Configure(const TinkrelInfo& tinkrel) override;

protected:
    void OnSetSelectable(bool isSelectable) override;
    void OnSetSelected(bool isSelected) override;

private:
    Ref<Nerin::UITextView> m_nameTextView;
    Ref<Nerin::UITextView> m_descriptionTextView;
    Ref<Nerin::UITextView> m_cardNameText;
    Ref<SceneObject> m_selectedImage;
    Ref<BotIconImageView> m_equippedBotImage;
    Ref<SceneObject> m_botImageRoot;
    Ref<Engine::Image> m_tinkrelRankImage;
    Ref<CombatCardView> m_cardView;
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
};

/// The player's companions to choose from, one cell template for all.
class TinkrelLoadoutScrollView final : public UIScrollViewBase<TinkrelInfo> {
public:
    static void Describe(TypeBuilder<TinkrelLoadoutScrollView>& type);

private:
    Ref<Cell> GetPrefabForData(const TinkrelInfo& tinkrel) override;

    Ref<TinkrelLoadoutScrollerCellView> m_cellViewPrefab;
};

} // namespace Tavro
