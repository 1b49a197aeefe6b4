#pragma once

#include "engine/object/Object.h"

#include <coroutine>
#include <exception>
#include <list>
#include <memory>
#include <vector>

namespace Engine::Detail {

/// When a waiting coroutine is due.
struct Wake {
    enum class Kind { NextFrame, EndOfFrame, FixedStep, ScaledSeconds, RealSeconds, Condition };

    Kind kind = Kind::NextFrame;
    float seconds = 0;
    bool (*condition)(void*) = nullptr;
    void* context = nullptr;
};

/// The state that a coroutine shares with its handles and waiters. Routine and Task are its two faces.
class Fiber : public std::enable_shared_from_this<Fiber> {
public:
    enum class State { Unstarted, Running, Waiting, Finished, Faulted, Dropped };
    using Group = std::vector<std::weak_ptr<Fiber>>;

    /// The state of a coroutine; it is stopped when the owner, if any, ends.
    static std::shared_ptr<Fiber> ForCoroutine(std::coroutine_handle<> frame, const Object* owner, State state);
    /// A state that is ended by hand.
    static std::shared_ptr<Fiber> ForSource();
    ~Fiber();

    static void StopAll(Group& group);
    void Join(Group& group);

    State GetState() const { return m_state; }
    bool HasEnded() const { return m_state >= State::Finished; }
    bool IsStopping() const { return m_isStopping; }

    void Start();
    /// Runs a routine as a part of this coroutine, so that stopping this stops both.
    void StartNested(const std::shared_ptr<Fiber>& nested);
    /// Drops the coroutine: now if it is waiting, at its next wait if it is running.
    void Stop();

    void Suspend(const Wake& wake);
    void SuspendUntilEndOf(Fiber& other);
    void SetError(std::exception_ptr error) { m_error = std::move(error); }
    /// Frees the coroutine and lets its waiters go on.
    void End();

    /// Hands a fault to the caller, so that it is not logged.
    void RethrowError();
    /// As RethrowError, and throws unless there is a result.
    void RequireResult();

    std::shared_ptr<void> result;

private:
    friend class Scheduler;

    void Resume();
    bool BeginWait();
    void Drop();
    void FreeFrame();
    void LogUnseenError();

    std::coroutine_handle<> m_frame;
    std::list<Fiber*>::iterator m_registration;
    State m_state = State::Waiting;
    bool m_isStopping = false;
    bool m_errorWasSeen = false;
    bool m_logsErrorAtOnce = false;
    std::exception_ptr m_error;
    std::shared_ptr<Fiber> m_nested;
    std::vector<std::shared_ptr<Fiber>> m_waiters;
};

/// Resumes waiting coroutines; called by the frame loop.
class Scheduler {
public:
    static void RunFrameWaits();
    static void RunFixedStepWaits();
    static void RunEndOfFrameWaits();
    static void DropAll();

    struct Entry;

private:
    static void Run(std::vector<Entry>& queue);
    static bool IsDue(const Entry& entry);
};

} // namespace Engine::Detail
