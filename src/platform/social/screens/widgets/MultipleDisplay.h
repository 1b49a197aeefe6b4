#pragma once

#include "engine/object/Callback.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class CanvasGroup;
}

namespace Veltrix::Platform::CrossGameSocial {

class GuiTransition;

/// One page of a paged display, with its own ways in and out for each direction.
class MultipleDisplayItem final : public Component {
public:
    static void Describe(TypeBuilder<MultipleDisplayItem>& type);

    void Initialize(Callback<> onNext, Callback<> onBack);
    /// The page's own forward and back buttons.
    void OnNext();
    void OnBack();

    const std::vector<Ref<GuiTransition>>& TransitionsInForNext() const { return m_transitionsInForNext; }
    const std::vector<Ref<GuiTransition>>& TransitionsOutForNext() const { return m_transitionsOutForNext; }
    const std::vector<Ref<GuiTransition>>& TransitionsInForBack() const { return m_transitionsInForBack; }
    const std::vector<Ref<GuiTransition>>& TransitionsOutForBack() const { return m_transitionsOutForBack; }
    const Ref<CanvasGroup>& GetCanvasGroup() const { return m_canvasGroup; }

private:
    std::vector<Ref<GuiTransition>> m_transitionsInForNext;
    std::vector<Ref<GuiTransition>> m_transitionsOutForNext;
    std::vector<Ref<GuiTransition>> m_transitionsInForBack;
    std::vector<Ref<GuiTransition>> m_transitionsOutForBack;
    Ref<CanvasGroup> m_canvasGroup;
    Callback<> m_onNext;
    Callback<> m_onBack;
};

/// Shows one page of a list at a time. A change plays the new page's way in with the old page's way out, and
/// destroys the old page once both have finished.
class MultipleDisplayGuiController final : public Component {
public:
    static void Describe(TypeBuilder<MultipleDisplayGuiController>& type);

    void Initialize(Callback<> onUpdateIndex, int startIndex);
    void SelectIndex(int index);
    /// Neither wraps.
    void Next();
    void Back();

    int SelectedIndex() const { return m_selectedIndex; }
    /// Sets the index without a change of page, and tells the listener.
    void SetSelectedIndex(int index);
    int NumItems() const { return int(m_displayItemPrefabs.size()); }
    const Ref<MultipleDisplayItem>& CurrentDisplayItem() const { return m_currentDisplayItem; }
    /// The pages that still exist: the current one, and those still on their way out.
    size_t PageCount() const;

private:
    Ref<MultipleDisplayItem> CreatePage(int index);

    std::vector<Ref<MultipleDisplayItem>> m_displayItemPrefabs;
    Ref<Transform> m_displayItemParent;
    int m_selectedIndex = 0;
    Ref<MultipleDisplayItem> m_currentDisplayItem;
    /// Pages on their way out; each is destroyed when its own change has finished.
    std::vector<Ref<MultipleDisplayItem>> m_leavingItems;
    Callback<> m_onUpdateIndex;
};

} // namespace Veltrix::Platform::CrossGameSocial
