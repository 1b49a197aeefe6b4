#include "engine/routine/Fiber.h"

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/runtime/Time.h"

namespace Engine::Detail {

struct Scheduler::Entry {
    std::shared_ptr<Fiber> fiber;
    Wake wake;
    int64_t frame = 0; ///< The frame in which the wait began.
    double deadline = 0;
};

namespace {

struct Waits {
    std::vector<Scheduler::Entry> frame;
    std::vector<Scheduler::Entry> fixedStep;
    std::vector<Scheduler::Entry> endOfFrame;
    std::vector<std::weak_ptr<Fiber>> faulted;
};

ProcessWide<Waits> s_waits;

/// Every coroutine that has a frame. It outlasts resets, since any process-wide value may own one.
std::list<Fiber*>& LiveFibers()
{
    static auto* fibers = new std::list<Fiber*>;
    return *fibers;
}

void Schedule(std::shared_ptr<Fiber> fiber, const Wake& wake)
{
    const double now = wake.kind == Wake::Kind::ScaledSeconds ? Time::PreciseNow() : Time::PreciseUnscaledNow();
    auto& queue = wake.kind == Wake::Kind::EndOfFrame  ? s_waits->endOfFrame
                  : wake.kind == Wake::Kind::FixedStep ? s_waits->fixedStep
                                                       : s_waits->frame;
    queue.push_back({std::move(fiber), wake, Time::FrameCount(), now + wake.seconds});
}

} // namespace

std::shared_ptr<Fiber> Fiber::ForCoroutine(std::coroutine_handle<> frame, const Object* owner, State state)
{
    auto fiber = std::make_shared<Fiber>();
    fiber->m_frame = frame;
    fiber->m_state = state;
    fiber->m_registration = LiveFibers().insert(LiveFibers().end(), fiber.get());
    if (owner && owner->GetLifetime().IsAlive())
        fiber->Join(owner->GetLifetime().m_block->fibers);
    else if (owner)
        fiber->m_isStopping = true;
    return fiber;
}

std::shared_ptr<Fiber> Fiber::ForSource()
{
    return std::make_shared<Fiber>();
}

Fiber::~Fiber()
{
    LogUnseenError();
}

void Fiber::StopAll(Group& group)
{
    if (group.empty())
        return;
    for (const auto& member : std::exchange(group, {})) {
        if (const auto fiber = member.lock())
            fiber->Stop();
    }
}

void Fiber::Join(Group& group)
{
    if (group.size() == group.capacity())
        std::erase_if(group, [](const auto& member) { return member.expired(); });
    group.push_back(weak_from_this());
}

void Fiber::Start()
{
    m_logsErrorAtOnce = true;
    if (m_state == State::Unstarted)
        Resume();
}

void Fiber::StartNested(const std::shared_ptr<Fiber>& nested)
{
    m_nested = nested;
    nested->m_isStopping |= m_isStopping;
    if (nested->m_state == State::Unstarted)
        nested->Resume();
}

void Fiber::Stop()
{
    if (HasEnded())
        return;
    const auto self = shared_from_this();
    m_isStopping = true;
    // A nested routine may refer to this one's locals, so it goes first; if it is running, it drops this later.
    if (const auto nested = m_nested) {
        nested->Stop();
        if (!nested->HasEnded())
            return;
    }
    if (m_state != State::Running && !HasEnded())
        Drop();
}

void Fiber::Suspend(const Wake& wake)
{
    if (BeginWait())
        Schedule(shared_from_this(), wake);
}

void Fiber::SuspendUntilEndOf(Fiber& other)
{
    if (BeginWait())
        other.m_waiters.push_back(shared_from_this());
}

void Fiber::End()
{
    const auto self = shared_from_this();
    try {
        if (m_error)
            std::rethrow_exception(m_error);
        m_state = State::Finished;
    } catch (const CancelledError&) {
        m_error = nullptr;
        m_state = State::Dropped;
    } catch (...) {
        m_state = State::Faulted;
    }
    FreeFrame();
    for (const auto& waiter : std::exchange(m_waiters, {})) {
        if (waiter->m_state == State::Waiting)
            waiter->m_isStopping ? waiter->Drop() : waiter->Resume();
    }
    if (m_logsErrorAtOnce)
        LogUnseenError();
    else if (m_error)
        s_waits->faulted.push_back(self); // Whoever started the task may still await it.
}

void Fiber::RethrowError()
{
    if (!m_error)
        return;
    m_errorWasSeen = true;
    std::rethrow_exception(m_error);
}

void Fiber::RequireResult()
{
    RethrowError();
    if (m_state == State::Dropped)
        throw CancelledError("The task was cancelled, or ended with its owner");
    if (m_state != State::Finished)
        throw InvalidOperationError("The task has not finished");
}

void Fiber::Resume()
{
    const auto self = shared_from_this();
    if (m_state == State::Waiting)
        m_nested = nullptr;
    m_state = State::Running;
    m_frame.resume();
}

bool Fiber::BeginWait()
{
    m_state = State::Waiting;
    if (!m_isStopping)
        return true;
    Drop();
    return false;
}

void Fiber::Drop()
{
    const auto self = shared_from_this();
    m_state = State::Dropped;
    FreeFrame();
    // A drop can come from a destructor, which is no place to run others' code: they go on next frame.
    for (const auto& waiter : std::exchange(m_waiters, {})) {
        if (waiter->m_state == State::Waiting)
            waiter->m_isStopping ? waiter->Drop() : Schedule(waiter, {});
    }
}

void Fiber::FreeFrame()
{
    m_nested = nullptr;
    if (!m_frame)
        return;
    LiveFibers().erase(m_registration);
    std::exchange(m_frame, {}).destroy();
}

void Fiber::LogUnseenError()
{
    if (!m_errorWasSeen)
        Guarded([this] { RethrowError(); });
}

void Scheduler::RunFrameWaits()
{
    Run(s_waits->frame);
    for (const auto& faulted : std::exchange(s_waits->faulted, {})) {
        if (const auto fiber = faulted.lock())
            fiber->LogUnseenError();
    }
}

void Scheduler::RunFixedStepWaits()
{
    Run(s_waits->fixedStep);
}

void Scheduler::RunEndOfFrameWaits()
{
    Run(s_waits->endOfFrame);
}

void Scheduler::DropAll()
{
    while (!LiveFibers().empty()) {
        const auto newest = LiveFibers().back()->shared_from_this();
        newest->m_isStopping = true;
        newest->Drop();
    }
}

void Scheduler::Run(std::vector<Entry>& queue)
{
    // By index and up to the present end: a resumed coroutine appends its next wait.
    for (size_t i = 0, count = queue.size(); i < count; ++i) {
        Entry entry = std::move(queue[i]);
        Fiber& fiber = *entry.fiber;
        if (fiber.m_state != Fiber::State::Waiting)
            continue;
        fiber.m_state = Fiber::State::Running; // A condition is the coroutine's own code, and may stop it.
        const bool isDue = IsDue(entry);
        if (!fiber.BeginWait())
            continue;
        if (isDue)
            fiber.Resume();
        else
            queue[i] = std::move(entry);
    }
    std::erase_if(queue, [](const Entry& entry) { return !entry.fiber; });
}

bool Scheduler::IsDue(const Entry& entry)
{
    constexpr double ROUNDING = 1e-6; // Sixty steps of 1/60 s make a second.
    const bool isLaterFrame = Time::FrameCount() > entry.frame;
    switch (entry.wake.kind) {
    case Wake::Kind::EndOfFrame:
    case Wake::Kind::FixedStep:
        return true;
    case Wake::Kind::NextFrame:
        return isLaterFrame;
    case Wake::Kind::ScaledSeconds:
        return isLaterFrame && !(Time::PreciseNow() + ROUNDING < entry.deadline);
    case Wake::Kind::RealSeconds:
        return isLaterFrame && !(Time::PreciseUnscaledNow() + ROUNDING < entry.deadline);
    case Wake::Kind::Condition:
        return isLaterFrame && entry.wake.condition(entry.wake.context);
    }
    return true;
}

} // namespace Engine::Detail
