#include "engine/base/ProcessWide.h"

#include <optional>
#include <vector>

namespace Engine {

namespace {

struct Reset {
    void (*run)(void*);
    void* state;
};

std::vector<Reset>& Resets()
{
    static auto* resets = new std::vector<Reset>;
    return *resets;
}

std::optional<Reset> TakeNewest()
{
    const std::lock_guard lock(Detail::ProcessStateMutex());
    if (Resets().empty())
        return std::nullopt;
    const Reset newest = Resets().back();
    Resets().pop_back();
    return newest;
}

} // namespace

std::recursive_mutex& Detail::ProcessStateMutex()
{
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::OnProcessReset(void (*reset)(void*), void* state)
{
    Resets().push_back({reset, state});
}

void ResetProcessState()
{
    // One at a time and outside the lock: a destructor may join a thread, or use another such value.
    while (const auto reset = TakeNewest())
        reset->run(reset->state);
}

} // namespace Engine
