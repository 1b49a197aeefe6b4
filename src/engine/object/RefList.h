#pragma once

#include "engine/object/Ref.h"

#include <algorithm>
#include <vector>

namespace Engine {

/// A list of objects that may be changed while it is walked, and that forgets the destroyed by itself.
/// A walk skips what is removed during it and leaves what is added for the next one.
template <class T>
class RefList {
public:
    void Add(Ref<T> item) { m_items.push_back(std::move(item)); }

    bool Contains(const Ref<T>& item) const { return item && std::ranges::find(m_items, item) != m_items.end(); }

    bool Remove(const Ref<T>& item)
    {
        const auto found = std::ranges::find(m_items, item);
        if (found == m_items.end())
            return false;
        *found = nullptr;
        return true;
    }

    void Clear() { std::ranges::fill(m_items, nullptr); }

    size_t Count() const
    {
        return static_cast<size_t>(std::ranges::count_if(m_items, [](const Ref<T>& item) { return bool(item); }));
    }

    template <class Visit>
    void ForEach(Visit&& visit)
    {
        Retain([&](T& item) {
            visit(item);
            return true;
        });
    }

    /// Walks the list and removes the items for which the visit gives false.
    template <class Visit>
    void Retain(Visit&& visit)
    {
        const Walk walk(*this);
        for (size_t i = 0, count = m_items.size(); i < count; ++i) {
            if (T* item = m_items[i].Get(); item && !visit(*item))
                m_items[i] = nullptr;
        }
    }

private:
    struct Walk {
        explicit Walk(RefList& walked)
            : list(walked)
        {
            ++list.m_walks;
        }
        ~Walk()
        {
            if (--list.m_walks == 0)
                std::erase_if(list.m_items, [](const Ref<T>& item) { return !item; });
        }
        RefList& list;
    };

    std::vector<Ref<T>> m_items;
    int m_walks = 0;
};

} // namespace Engine
