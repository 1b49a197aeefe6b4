/*
 * Holds an ordered list of elements and places them in a fan around the group's origin. Inserting
 * or removing an element changes the list and the hierarchy and then calls Arrange, which
 * recomputes every place from the index alone. ClearElements only empties the list, as nothing is
 * left to place. References to elements destroyed elsewhere may remain in the list, so they are
 * tested before use.
 */
#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/editor/Attributes.h"
#include "ui/kit/UIView.h"

namespace Tavro {

/// Fans its elements like a hand of cards, the first on top.
template <class T>
class FannedLayoutGroup : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<FannedLayoutGroup>& type)
    {
        type.template Field<&FannedLayoutGroup::m_elementSpacing>()
            .template Field<&FannedLayoutGroup::m_fanAmountDegrees>();
    }

    static Tarrow::MemberAttributes Attributes()
    {
        // The field is named by a string, which must be changed along with the member.
        return Tarrow::MemberAttributes().Add("m_elementSpacing", Tarrow::MinValueAttribute{0});
    }

    FannedLayoutGroup() { RegisterType<FannedLayoutGroup>(); }

    const std::vector<Ref<T>>& Elements() const { return m_elements; }
    int Count() const { return static_cast<int>(m_elements.size()); }
    /// Empty outside the list.
    Ref<T> TryGetElement(int index) const { return index >= 0 && index < Count() ? At(m_elements, index) : nullptr; }

    void AddElement(Ref<T> element) { InsertElement(Count(), std::move(element)); }

    void InsertElement(int index, Ref<T> element)
    {
        if (!element)
            return;
        // An index equal to Count() is allowed and appends, which AddElement relies on.
        if (index < 0 || index > Count())
            throw OutOfRangeError("Index {} is outside a list of {}", index, Count());
        m_elements.insert(m_elements.begin() + index, element);
        element->GetTransform().SetParent(GetTransform());
        Arrange();
    }

    void RemoveElement(Ref<T> element, bool shouldDestroyElement)
    {
        const auto found = std::ranges::find(m_elements, element);
        if (found == m_elements.end())
            return;
        m_elements.erase(found);
        if (!element)
            return;
        // Unparented even when it is about to be destroyed, so it no longer takes up a sibling
        // index when Arrange runs.
        element->GetTransform().SetParent(nullptr);
        if (shouldDestroyElement)
            Destroy(element->GetSceneObject());
        Arrange();
    }

    /// An element that is kept stays a child of the group.
    void RemoveAt(int index, bool shouldDestroyElement)
    {
        if (const Ref<T> element = At(m_elements, index); element && shouldDestroyElement)
            Destroy(element->GetSceneObject());
        m_elements.erase(m_elements.begin() + index);
        Arrange();
    }

    void ClearElements(bool shouldDestroyElements)
    {
        // The list is emptied before anything is destroyed, so code that runs meanwhile sees an
        // empty group. Elements that are kept stay children of it.
        for (const Ref<T>& element : std::exchange(m_elements, {})) {
            if (element && shouldDestroyElements)
                Destroy(element->GetSceneObject());
        }
    }

private:
    void Arrange()
    {
        const auto gaps = static_cast<float>(Count() - 1);
        // The turns span from one extreme to the opposite one, hence twice the amount. A single
        // element has no gaps and gets step 0, which leaves it upright in the middle and avoids a
        // division by zero.
        const float step = gaps > 0 ? 2 * m_fanAmountDegrees / gaps : 0;
        // From the back, so that no later move disturbs a sibling index.
        for (int i = Count() - 1; i >= 0; --i) {
            const Ref<T>& element = At(m_elements, i);
            // A dead element is skipped but still counts, so its place in the fan stays open.
            if (!element)
                continue;
            // Three elements give -1, 0 and 1. With the default values they turn by 10, 0 and -10
            // degrees.
            const float fromMiddle = static_cast<float>(i) - gaps / 2;
            const Quaternion turn = Quaternion::Euler(0, 0, step * fromMiddle);
            Transform& transform = element->GetTransform();
            // The offset is turned as well, which bends the row into an arc: of three elements,
            // the outer two land near x -19.7 and 19.7, both about 3.5 below the middle one.
            transform.SetLocalPosition(turn * Vector3{m_elementSpacing * fromMiddle, 0, 0});
            // Reverses the order: of three elements, the first gets index 2 and the last index 0,
            // as later siblings are drawn on top.
            transform.SetSiblingIndex(Count() - 1 - i);
            transform.SetRotation(turn);
        }
    }

    float m_elementSpacing = 20;
    float m_fanAmountDegrees = -10; ///< The last element's turn; the first has the opposite.
    std::vector<Ref<T>> m_elements;
};

} // namespace Tavro
