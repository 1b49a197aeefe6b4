/*
 * Forwards sessions, drivers, topologies and session stores to the library's entries. Constructors
 * register the native handles as levels, base level first, and later calls pick the level that
 * their entry belongs to. The process, sendChunk and session calls run Raise for the entry's
 * module straight after the entry, so that an error surfaces at the call that caused it. Callback
 * bridges are prepared before their handles are passed on.
 */
#include "upload/binding/Sessions.h"

namespace Drovan {

namespace {

// The void pointer accepts a table of whatever type without a check, so the caller must match it
// to the entry's parameter. The result borrows the table and copies nothing.
Native::FBIntermediateBuffer TableOf(const void* table)
{
    return {static_cast<const uint8_t*>(table), 0, 0};
}

template <class Bridge>
void Allocate(const std::shared_ptr<Bridge>& bridge, const char* name)
{
    // The check comes before the callback is allocated, so a missing bridge throws before the
    // caller reaches its native call.
    if (!bridge)
        throw Engine::NullReferenceError("The {} is missing", name);
    bridge->allocApplicationCallback();
}

} // namespace

LocalUploadSessionDBAccessor::LocalUploadSessionDBAccessor()
{
    Native::Handle handle = Native::new_LocalUploadSessionDBAccessor();
    // The upcast handle becomes level 0 and the class's own handle level 1. Both are owned, and
    // each is paired with the delete entry of its own class.
    AddLevel(Native::LocalUploadSessionDBAccessor_SWIGSmartPtrUpcast(handle), true,
             Native::delete_UploadSessionDBAccessor);
    AddLevel(handle, true, Native::delete_LocalUploadSessionDBAccessor);
}

void Driver::process()
{
    Native::Driver_process(OwnHandle());
    Native::Raise(Native::Module::DrovanDriver);
}

void Driver::sendChunk(const Engine::Guid& clientIdentifier, const Messages::UploadChunkRequest& chunk,
                       const std::shared_ptr<RequestCallback_FunctionApplicationBridgeBase>& callback)
{
    Allocate(callback, "request callback");
    Native::Driver_sendChunk(OwnHandle(), Native::MemoryOrder(clientIdentifier).data(), TableOf(&chunk),
                             getCPtr(callback.get()));
    Native::Raise(Native::Module::DrovanDriver);
}

InterprocDriver::InterprocDriver(const Engine::Guid& stage, const UploadSessionDBAccessor* uploadSessionDB)
{
    Native::Handle handle = Native::new_InterprocDriver(Native::MemoryOrder(stage).data(), getCPtr(uploadSessionDB));
    // This order is what the handle lookups rely on: the Driver part is level 0, while
    // InterprocDriver::OwnHandle asks for level 1.
    AddLevel(Native::InterprocDriver_SWIGSmartPtrUpcast(handle), true, Native::delete_Driver);
    AddLevel(handle, true, Native::delete_InterprocDriver);
}

void InterprocDriver::process()
{
    Native::InterprocDriver_process(OwnHandle());
    Native::Raise(Native::Module::DrovanDriver);
}

void InterprocDriver::sendChunk(const Engine::Guid& clientIdentifier, const Messages::UploadChunkRequest& chunk,
                                const std::shared_ptr<RequestCallback_FunctionApplicationBridgeBase>& callback)
{
    Allocate(callback, "request callback");
    Native::InterprocDriver_sendChunk(OwnHandle(), Native::MemoryOrder(clientIdentifier).data(), TableOf(&chunk),
                                      getCPtr(callback.get()));
    Native::Raise(Native::Module::DrovanDriver);
}

Topology::Topology(Native::Handle handle)
{
    AddLevel(handle, true, Native::delete_Topology);
}

std::unique_ptr<Topology> DrovanBackendTopology::createDefaultGCSTopology(const Engine::Guid& stage)
{
    Native::Handle handle = Native::createDefaultGCSTopology(Native::MemoryOrder(stage).data());
    // A zero handle becomes a null pointer, so no Topology ever wraps nothing.
    return handle ? std::make_unique<Topology>(handle) : nullptr;
}

Session::Session(const Engine::Guid& clientIdentifier, const Messages::UploadSessionInfo& sessionInfo,
                 const Driver* driver, const Rate* rate,
                 const std::shared_ptr<ApplicationChunkFetcher_FunctionApplicationBridgeBase>& fetcher,
                 const std::shared_ptr<FinishedCallback_FunctionApplicationBridgeBase>& finishedCallback,
                 const std::shared_ptr<ResponseCallback_FunctionApplicationBridgeBase>& responseCallback)
{
    Allocate(fetcher, "chunk fetcher");
    Allocate(finishedCallback, "finished callback");
    Allocate(responseCallback, "response callback");
    // The last five arguments share one handle type, so the compiler cannot notice a swap: driver,
    // rate, fetcher, finished, response.
    Native::Handle handle = Native::new_Session(Native::MemoryOrder(clientIdentifier).data(), TableOf(&sessionInfo),
                                                getCPtr(driver), getCPtr(rate), getCPtr(fetcher.get()),
                                                getCPtr(finishedCallback.get()), getCPtr(responseCallback.get()));
    // The handle is registered with its release entry before Raise can throw.
    AddLevel(handle, true, Native::delete_Session);
    Native::Raise(Native::Module::DrovanSession);
}

void Session::process(uint32_t maxChunks)
{
    Native::Session_process__SWIG_0(LevelHandle(), maxChunks);
    Native::Raise(Native::Module::DrovanSession);
}

void Session::process()
{
    Native::Session_process__SWIG_1(LevelHandle());
    Native::Raise(Native::Module::DrovanSession);
}

bool Session::isFinished()
{
    // The answer is stored first because Raise has to run before the method returns.
    const bool finished = Native::Session_isFinished(LevelHandle()) != 0;
    Native::Raise(Native::Module::DrovanSession);
    return finished;
}

void Session::waitTillFinished()
{
    Native::Session_waitTillFinished(LevelHandle());
    Native::Raise(Native::Module::DrovanSession);
}

bool Session::FinishedRoutine::MoveNext()
{
    // The finish test comes before the work, so a finished session is not processed again. A step
    // that completes the session still returns true, and the next one returns false.
    if (m_session->isFinished())
        return false;
    m_session->process(m_maxChunkCount);
    return true;
}

void Session::FinishedRoutine::Reset()
{
    throw Engine::NotSupportedError("The routine cannot start again");
}

} // namespace Drovan
