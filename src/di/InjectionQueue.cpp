#include "di/InjectionQueue.h"

#include "di/Container.h"
#include "engine/base/ProcessWide.h"

namespace Di {

namespace {
ProcessWide<std::unordered_map<Ref<Object>, Ref<Container>>> s_waiting;
}

void InjectionQueue::Add(const Ref<Object>& object, Container& container)
{
    (*s_waiting)[object] = container;
}

void InjectionQueue::Remove(const Ref<Object>& object)
{
    s_waiting->erase(object);
}

void InjectionQueue::InjectIfWaiting(const Ref<Object>& object)
{
    const auto entry = s_waiting->extract(object);
    if (entry && object && entry.mapped())
        entry.mapped()->Inject(*object);
}

} // namespace Di
