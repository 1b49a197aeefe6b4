#pragma once

#include "map/tiles/fetch/Network.h"
#include "tests/map/tiles/TileTest.h"
#include "tests/support/TempFolder.h"

#include <chrono>
#include <condition_variable>

// Helpers for the tests of fetching, caching and publication: waiting for results of other threads, and a network
// that the test answers.

namespace Veltrix::Platform::Maps::Internal {

/// Waits for a result that another thread completes.
template <class T>
Threading::Outcome<T> Await(const Threading::Future<T>& future)
{
    std::mutex mutex;
    std::condition_variable done;
    std::optional<Threading::Outcome<T>> outcome;
    future.Then([&](const Threading::Outcome<T>& result) {
        const std::lock_guard lock(mutex);
        outcome.emplace(result);
        done.notify_all();
    });
    std::unique_lock lock(mutex);
    if (!done.wait_for(lock, std::chrono::seconds(20), [&] { return outcome.has_value(); }))
        throw InvalidOperationError("The result never came");
    return *outcome;
}

/// A network whose answers the test gives. Requests wait until answered, on the test's thread or any other. The tile
/// server answers as it likes and only with what it serves; these tests hold requests open, count them, and answer
/// with failures and damaged bundles that it never sends.
class FakeNetwork final : public Network::INetwork {
public:
    Network::ResponseFuture RequestAsync(const std::string& requestUrl,
                                         const Threading::CancellationToken& cancellationToken) override
    {
        cancellationToken.ThrowIfCancellationRequested();
        const std::lock_guard lock(m_mutex);
        m_urls.push_back(requestUrl);
        if (m_autoAnswer)
            return Network::ResponseFuture::FromValue(m_autoAnswer(requestUrl));
        auto future =
            m_pending.emplace_back(requestUrl, Threading::Promise<Network::NetworkResponse>()).second.GetFuture();
        m_asked.notify_all();
        return future;
    }

    /// Waits until that many requests are open.
    void WaitForOpenRequests(size_t count)
    {
        std::unique_lock lock(m_mutex);
        if (!m_asked.wait_for(lock, std::chrono::seconds(20), [&] { return m_pending.size() >= count; }))
            throw InvalidOperationError("The requests never came");
    }

    /// Answers later requests at once, on the thread that asks.
    void AnswerWith(std::function<Network::NetworkResponse(const std::string&)> answer)
    {
        const std::lock_guard lock(m_mutex);
        m_autoAnswer = std::move(answer);
    }

    /// Answers the oldest open request; false when none is open.
    bool AnswerNext(Network::NetworkResponse response)
    {
        std::optional<Threading::Promise<Network::NetworkResponse>> promise;
        {
            const std::lock_guard lock(m_mutex);
            if (m_pending.empty())
                return false;
            promise = m_pending.front().second;
            m_pending.erase(m_pending.begin());
        }
        promise->SetValue(std::move(response));
        return true;
    }

    std::vector<std::string> Urls() const
    {
        const std::lock_guard lock(m_mutex);
        return m_urls;
    }

    size_t OpenRequests() const
    {
        const std::lock_guard lock(m_mutex);
        return m_pending.size();
    }

    static Network::NetworkResponse Body(Bytes body)
    {
        Network::NetworkResponse response;
        response.ResponseBytes = std::move(body);
        response.SetStatus(Network::NetworkResponse::StatusCode::Okay);
        return response;
    }

    static Network::NetworkResponse Failure()
    {
        Network::NetworkResponse response;
        response.ExceptionStatus = 16;
        response.SetStatus(Network::NetworkResponse::StatusCode::Failed);
        return response;
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_urls;
    std::vector<std::pair<std::string, Threading::Promise<Network::NetworkResponse>>> m_pending;
    std::function<Network::NetworkResponse(const std::string&)> m_autoAnswer;
    std::condition_variable m_asked;
};

} // namespace Veltrix::Platform::Maps::Internal
