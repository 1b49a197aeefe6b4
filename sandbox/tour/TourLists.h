/*
 * Declares a list and a grid of numbers that share one kind of cell, leaving the scrolling to the
 * base classes.
 */
#pragma once

#include "ui/lists/UIGridScrollViewBase.h"

namespace Nerin {
class UITextView;
}

namespace Sandbox {

/// Shows its number.
class TourCell final : public Tavro::ScrollerCellViewBase<int> {
public:
    static void Describe(TypeBuilder<TourCell>& type);

    void Configure(const int& item) override;

private:
    void OnSetSelected(bool isSelected) override;

    Ref<Nerin::UITextView> m_text;
    // Passed to the text view together with the number.
    std::string m_format;
    // May be null; shown only while the cell is selected.
    Ref<SceneObject> m_mark;
};

/// A list of numbers.
class TourList final : public Tavro::UIScrollViewBase<int> {
public:
    static void Describe(TypeBuilder<TourList>& type);

private:
    // The same prefab serves each item, whatever its number.
    Ref<Cell> GetPrefabForData(const int&) override { return m_cellPrefab; }

    Ref<TourCell> m_cellPrefab;
};

/// One row of the grid.
class TourGridRow final : public Tavro::ScrollerMultiCellViewBase<int, TourCell> {
public:
    static void Describe(TypeBuilder<TourGridRow>& type);
};

/// A grid of numbers.
class TourGrid final : public Tavro::UIGridScrollViewBase<int, TourGridRow> {
public:
    static void Describe(TypeBuilder<TourGrid>& type);
};

} // namespace Sandbox
