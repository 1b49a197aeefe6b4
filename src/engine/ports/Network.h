#pragma once

#include "engine/ports/Web.h"
#include "engine/runtime/Workers.h"

#include <list>
#include <mutex>
#include <thread>

namespace Engine::Detail {

/// One request, as its sender and the network thread share it.
struct Transfer {
    WebRequest request;
    std::function<void(WebResponse)> onDone;
    bool mayBeHeld = true;
    std::atomic<uint64_t> receivedBytes{0};
    std::atomic<uint64_t> expectedBytes{0};
};

/// The network thread behind Web, started by the first request. Other threads only queue commands for it.
class Network {
public:
    static Network& Get();

    Network();
    ~Network();

    void Start(std::shared_ptr<Transfer> transfer);
    void Abort(std::shared_ptr<Transfer> transfer);
    void ReleaseHeld();
    std::vector<std::string> OpenUrls();

    /// Aborts what is under way and all later requests, and joins the thread.
    void Stop();

private:
    class Connection;

    struct Command {
        BusyScope busy;
        std::function<void()> run;
    };

    /// False once stopped.
    bool Queue(std::function<void()> command);
    /// A job for a timer, which has the network thread run the step if the transfer is still open.
    std::function<void()> Later(const std::shared_ptr<Transfer>& transfer, void (Network::*step)(Connection&));

    void Run();
    bool RunCommands();
    void Open(const std::shared_ptr<Transfer>& transfer);
    void CollectEnded();
    bool HoldBack(Connection& connection);
    void TimeOut(Connection& connection);
    void Cancel(Connection& connection);
    void Finish(Connection& connection);

    std::mutex m_mutex;
    std::vector<Command> m_commands;
    std::list<Connection> m_connections; ///< Only the network thread changes it, under the lock.
    void* m_multi = nullptr;
    bool m_isStopped = false;
    std::thread m_thread;
};

} // namespace Engine::Detail
