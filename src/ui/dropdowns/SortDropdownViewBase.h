/*
 * Fills a dropdown with the authored sort modes and turns the picked index back into a mode.
 * Waking hands over the names, enabling subscribes to the dropdown, and each pick stores the mode
 * and raises OnSortModeChanged. The names are passed in the order of m_sortModes, so an index
 * means the same entry on both sides.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/layout/Layouts.h"
#include "ui/dropdowns/UIDropdownView.h"

namespace Tavro {

/// One of the orders that a sort dropdown offers.
template <class TSortMode>
struct SortModeMetadataBase {
    static void Describe(TypeBuilder<SortModeMetadataBase>& type)
    {
        // The template keyword is required here, as the builder's type depends on TSortMode.
        type.template Field<&SortModeMetadataBase::SortMode>().template Field<&SortModeMetadataBase::DisplayNameID>();
    }

    TSortMode SortMode{};
    std::string DisplayNameID;
};

/// Offers the sort orders of a list in a dropdown. A derived class does the sorting.
template <class TSortMode,
          std::derived_from<SortModeMetadataBase<TSortMode>> TSortMetadata = SortModeMetadataBase<TSortMode>>
class SortDropdownViewBase : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<SortDropdownViewBase>& type)
    {
        RegisterType<SortModeMetadataBase<TSortMode>>();
        type.template Field<&SortDropdownViewBase::m_sortDropdownView>()
            .template Field<&SortDropdownViewBase::m_sortModes>();
    }

    SortDropdownViewBase() { RegisterType<SortDropdownViewBase>(); }

    /// The enumeration's zero until the player picks.
    TSortMode SortMode() const { return m_sortMode; }

    Event<TSortMode> OnSortModeChanged;

protected:
    void OnAwake() override
    {
        std::vector<std::string> options;
        for (const TSortMetadata& mode : m_sortModes)
            options.push_back(mode.DisplayNameID);
        // No regeneration is needed, because the dropdown builds its entries in its own OnStart.
        // This call raises no DidSelect, so m_sortMode keeps its default.
        m_sortDropdownView->Configure(std::move(options), 0, false);
        if (const Ref<RectTransform> parent = m_sortDropdownView->GetRectTransform().Parent())
            Layouts::RebuildNow(*parent);
    }

    void OnEnable() override { m_sortDropdownView->DidSelect += {this, &SortDropdownViewBase::DidSelect}; }

    void OnDisable() override
    {
        // Paired with OnEnable, so that enabling again does not subscribe twice. The dropdown may
        // be gone by now.
        if (m_sortDropdownView)
            m_sortDropdownView->DidSelect -= {this, &SortDropdownViewBase::DidSelect};
    }

private:
    void DidSelect(int index)
    {
        // With three modes, index 2 gives the third, while 3 or -1 gives the enumeration's zero.
        // The event follows in either case, even if the mode is the same as before.
        m_sortMode = index >= 0 && index < std::ssize(m_sortModes) ? At(m_sortModes, index).SortMode : TSortMode{};
        OnSortModeChanged(m_sortMode);
    }

    TSortMode m_sortMode{};
    Ref<UIDropdownView> m_sortDropdownView;
    std::vector<TSortMetadata> m_sortModes;
};

} // namespace Tavro
