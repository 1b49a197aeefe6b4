#include "foundation/promises/Pool.h"

namespace Veltrix::Platform::Promises {
namespace {

using Internal::PoolKind;

ProcessWide<std::array<int, 3>> s_activeCounts;

int& ActiveCount(PoolKind kind)
{
    return (*s_activeCounts)[static_cast<size_t>(kind)];
}

} // namespace

// clang-format off
int PromisePoolUsageTracker::PromiseActiveCount() { return ActiveCount(PoolKind::Promise); }
int PromisePoolUsageTracker::FutureActiveCount() { return ActiveCount(PoolKind::Future); }
int PromisePoolUsageTracker::ReceiptActiveCount() { return ActiveCount(PoolKind::Receipt); }
// clang-format on

void Internal::Pooled::OnSpawned(const std::shared_ptr<Pooled>& self, ProcessWide<Pool>& pool, PoolKind kind)
{
    m_self = self;
    m_pool = &pool;
    m_kind = kind;
    ++ActiveCount(kind);
}

void Internal::Pooled::Despawn()
{
    ++m_generation;
    --ActiveCount(m_kind);
    (*m_pool)->Push(m_self.lock());
}

} // namespace Veltrix::Platform::Promises
