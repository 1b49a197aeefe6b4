/*
 * Answers permission requests as a player would, through a queue that a single coroutine works
 * off. Grants and refusal counts live in DeviceStorage, while the chosen answers and the list of
 * shown dialogs last only as long as this object.
 */
#include "sandbox/device/DevicePermissions.h"

#include "sandbox/device/DeviceStorage.h"

namespace Sandbox {

namespace {

std::string RefusalsKey(std::string_view name)
{
    return fmt::format("{}.refusals", name);
}

} // namespace

DevicePermissions::DevicePermissions(Runtime& runtime, DeviceStorage& storage)
    : m_runtime(runtime)
    , m_storage(storage)
{
}

bool DevicePermissions::IsGranted(std::string_view name) const
{
    // A permission that was never asked for is stored as null, which differs from true and so
    // counts as not granted.
    return m_storage.Get(name) == Json(true);
}

void DevicePermissions::SetGranted(std::string_view name, bool isGranted)
{
    m_storage.Set(name, isGranted);
}

void DevicePermissions::Request(std::string_view name, Callback<void(bool)> onAnswered)
{
    m_waiting.push_back({std::string(name), std::move(onAnswered)});
    if (!m_showing.IsRunning())
        m_showing = ShowDialogs();
}

int64_t DevicePermissions::Refusals(std::string_view name) const
{
    const Json count = m_storage.Get(RefusalsKey(name));
    return count.IsNull() ? 0 : count.AsInteger();
}

Task<> DevicePermissions::ShowDialogs()
{
    for (; !m_waiting.empty(); m_waiting.pop_front()) {
        // The reference survives the waits, since push_back on a deque does not move its elements.
        // The entry is popped only after its callback, so a request made there just joins the
        // queue.
        const Dialog& dialog = m_waiting.front();
        co_await NextFrame();
        m_shownDialogs.push_back(dialog.permission);
        m_runtime.SetFocus(false);

        do
            co_await NextFrame();
        while (m_answers[dialog.permission] == Answer::None);

        const bool isGranted = m_answers[dialog.permission] == Answer::Grant;
        SetGranted(dialog.permission, isGranted);
        // A grant clears the count, so the rationale is due again after the next single refusal.
        m_storage.Set(RefusalsKey(dialog.permission), isGranted ? 0 : Refusals(dialog.permission) + 1);
        m_runtime.SetFocus(true);
        Guarded([&] { dialog.onAnswered(isGranted); });
    }
}

} // namespace Sandbox
