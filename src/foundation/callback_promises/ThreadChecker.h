#pragma once

#include "engine/object/Callback.h"

namespace Veltrix::Promises {

/// Names a thread.
class ThreadCheckerToken {
public:
    int ManagedThreadId() const { return m_managedThreadId; }
    int GetHashCode() const { return m_managedThreadId; }
    bool operator==(const ThreadCheckerToken&) const = default;

private:
    friend class ThreadChecker;

    explicit ThreadCheckerToken(int id)
        : m_managedThreadId(id)
    {
    }

    int m_managedThreadId;
};

/// Notices calls from the wrong thread. It reports them to a hook, and never prevents them.
class ThreadChecker {
public:
    static ThreadCheckerToken CurrentThreadToken();
    static void CheckThread(ThreadCheckerToken expectedThreadToken);
    static Callback<>& InvokedFromWrongThread();
};

} // namespace Veltrix::Promises
