#pragma once

#include "engine/ui/widgets/RecyclingList.h"

#include <functional>
#include <optional>
#include <vector>

namespace Veltrix::Platform::CrossGameSocial {

class SelectedTabIndicator;

/// One page of a tab view: the template of its cell and what fills a cell made from it.
struct TabBlueprint {
    Ref<RecycledCell> TabPrefab;
    std::function<void(const Ref<RecycledCell>&)> TabInitializer;
};

/// Pages side by side in a horizontal recycling list, one a screen wide. The list comes to rest on a whole page, and
/// the page indicator follows the page it rests on.
class TabViewController final : public Component, public IRecyclingSource {
public:
    static void Describe(TypeBuilder<TabViewController>& type);

    /// The list always starts at the first page; the starting index only places the indicator.
    void Initialize(std::vector<TabBlueprint> tabBlueprints, int startingTabIndex, float tabWidth);
    /// Keeps the list's relative position.
    void OnScreenResize(float newWidth);
    void Next();
    void Back();

    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<RecycledCell> GetCellView(RecyclingList& list, int dataIndex, int cellIndex) override;
    /// The list came to rest on a page.
    void OnSnapped(int dataIndex);

    /// The page the list last came to rest on.
    std::optional<int> SnappedIndex() const { return m_snappedIndex; }

    /// The speed, in pages a second, above which a release turns the page.
    static constexpr float SettleSpeed = 2;
    /// The share of the way to the page covered in a second's sixtieth.
    static constexpr float SnapStep = 0.25f;

private:
    void OnLateUpdate() override;
    int PageAt(float offset) const;

    Ref<RecyclingList> m_scroller;
    Ref<SelectedTabIndicator> m_selectedTabIndicator;
    float m_cellViewWidth = 0;
    std::vector<TabBlueprint> m_tabBlueprints;

    std::optional<int> m_targetIndex;
    std::optional<int> m_snappedIndex;
    bool m_wasDragging = false;
};

} // namespace Veltrix::Platform::CrossGameSocial
