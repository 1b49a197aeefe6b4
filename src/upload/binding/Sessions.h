#pragma once

#include "upload/binding/Rates.h"

namespace Drovan {

/// The library's upload-session store.
class UploadSessionDBAccessor : public Proxy {
protected:
    UploadSessionDBAccessor() = default;
};

/// A store that keeps the sessions on the device.
class LocalUploadSessionDBAccessor final : public UploadSessionDBAccessor {
public:
    LocalUploadSessionDBAccessor();
};

/// How chunks reach storage; the library supplies the implementations.
class Driver : public Proxy {
public:
    virtual void process();
    /// The library answers later through the callback with the chunk's response.
    virtual void sendChunk(const Engine::Guid& clientIdentifier, const Messages::UploadChunkRequest& chunk,
                           const std::shared_ptr<RequestCallback_FunctionApplicationBridgeBase>& callback);

protected:
    Driver() = default;
    /// The handle of the class's own level.
    virtual Native::Handle OwnHandle() const { return LevelHandle(0); }
};

/// A driver that uploads through a stage, with its session store.
class InterprocDriver final : public Driver {
public:
    InterprocDriver(const Engine::Guid& stage, const UploadSessionDBAccessor* uploadSessionDB);

    void process() override;
    void sendChunk(const Engine::Guid& clientIdentifier, const Messages::UploadChunkRequest& chunk,
                   const std::shared_ptr<RequestCallback_FunctionApplicationBridgeBase>& callback) override;

private:
    Native::Handle OwnHandle() const override { return LevelHandle(1); }
};

/// The storage backend that sessions of a stage upload through.
class Topology final : public Proxy {
public:
    explicit Topology(Native::Handle handle);
};

class DrovanBackendTopology {
public:
    /// None when the library has no topology for the stage.
    static std::unique_ptr<Topology> createDefaultGCSTopology(const Engine::Guid& stage);
};

/// One upload in the library, from its description to its end; it reports the end and each chunk's response
/// through its bridges.
class Session final : public Proxy {
public:
    /// All three bridges are needed; the driver and the rate may be absent.
    Session(const Engine::Guid& clientIdentifier, const Messages::UploadSessionInfo& sessionInfo, const Driver* driver,
            const Rate* rate, const std::shared_ptr<ApplicationChunkFetcher_FunctionApplicationBridgeBase>& fetcher,
            const std::shared_ptr<FinishedCallback_FunctionApplicationBridgeBase>& finishedCallback,
            const std::shared_ptr<ResponseCallback_FunctionApplicationBridgeBase>& responseCallback);

    void process(uint32_t maxChunks);
    void process();
    bool isFinished();
    /// Blocks the calling thread until the library's session has finished.
    void waitTillFinished();

    /// A step at each resumption until the session has finished: the non-blocking way.
    class FinishedRoutine {
    public:
        /// False once finished; otherwise processes up to the count and goes on.
        bool MoveNext();
        /// Refused: the routine cannot start again.
        [[noreturn]] void Reset();

    private:
        friend class Session;
        FinishedRoutine(Session& session, uint32_t maxChunkCount)
            : m_session(&session)
            , m_maxChunkCount(maxChunkCount)
        {
        }

        Session* m_session;
        uint32_t m_maxChunkCount;
    };
    FinishedRoutine waitTillFinishedRoutine(uint32_t maxChunkCount) { return {*this, maxChunkCount}; }
};

} // namespace Drovan
