/*
 * Finds the upload library's entries by name and turns the errors it reports through callbacks
 * into C++ exceptions. The first Resolve for a module registers that module's callbacks, so that
 * reports from its entries have somewhere to go. A callback stores its error in a slot of the
 * calling thread instead of throwing through the library's frames. Once the entry has returned,
 * Raise empties that slot and throws, so it has to run on the same thread and name the same
 * module. The function table and the pending counts are shared by the threads under one lock.
 */
#include "upload/binding/NativeUpload.h"

#include "engine/base/ProcessWide.h"
#include "engine/ports/INativeLibraries.h"
#include "engine/ports/Ports.h"

#include <array>
#include <map>
#include <mutex>

namespace Drovan::Native {

namespace {

// In the order of Module, whose values serve as subscripts here: DrovanSession is 0 and
// DrovanFuncRateTicket is 9. Register also builds the names of the registration entries from these
// texts.
constexpr std::array<const char*, MODULE_COUNT> MODULE_NAMES{"DrovanSession",
                                                             "DrovanDriver",
                                                             "DrovanBackendTopology",
                                                             "DrovanUploadSessionDBAccessor",
                                                             "QemStage",
                                                             "DrovanUploadFlatbuffers",
                                                             "DrovanRate",
                                                             "DrovanMultiRate",
                                                             "DrovanApplicationRate",
                                                             "DrovanFuncRateTicket"};

struct Modules {
    std::mutex lock;
    std::map<std::string, void*, std::less<>> entries;
    std::array<std::once_flag, MODULE_COUNT> registered;
    // The filled slots of t_pendingException for each module, summed over the threads; guarded by
    // the lock, as the entries are.
    std::array<int32_t, MODULE_COUNT> numExceptionsPending{};
};

Engine::ProcessWide<Modules> s_modules;

/// One slot per module and thread.
thread_local std::array<std::shared_ptr<const UploadLibraryError>, MODULE_COUNT> t_pendingException;

size_t IndexOf(Module module)
{
    return static_cast<size_t>(module);
}

void* Find(const std::string& name)
{
    void* function = Engine::Ports::Get<Engine::INativeLibraries>().FindFunction(LIBRARY_NAME, name);
    if (!function)
        throw Engine::NotSupportedError("The library {} has no function {}", LIBRARY_NAME, name);
    return function;
}

/// A second report before the first was raised replaces it by the fatal one, which the operation then raises.
void Set(Module module, std::shared_ptr<const UploadLibraryError> error)
{
    auto& slot = t_pendingException[IndexOf(module)];
    if (slot) {
        // The slot was counted when it was first filled, so replacing its error leaves the count
        // as it is.
        slot = std::make_shared<UploadLibraryError>(
            ErrorKind::Application,
            "FATAL: An earlier pending exception from unmanaged code was missed and thus not thrown ("
                + std::string(slot->what()) + ")",
            "", std::move(error));
        return;
    }
    slot = std::move(error);
    const std::lock_guard guard(s_modules->lock);
    ++s_modules->numExceptionsPending[IndexOf(module)];
}

template <Module M, ErrorKind K>
void OnMessage(const char* message)
{
    // Retrieve empties the slot before Set looks at it, so an earlier error not yet raised becomes
    // the inner one of this error.
    Set(M, std::make_shared<UploadLibraryError>(K, message ? message : "", "", Retrieve(M)));
}

template <Module M, ErrorKind K>
void OnArgument(const char* message, const char* parameter)
{
    std::shared_ptr<const UploadLibraryError> earlier = Retrieve(M);
    std::string text = message ? message : "";
    // Argument keeps the earlier error as its inner object. The other two kinds take over its text
    // alone: "bad index" reported after "no stage" reads "bad index Inner Exception: no stage".
    if (K != ErrorKind::Argument && earlier) {
        text += " Inner Exception: " + std::string(earlier->what());
        earlier = nullptr;
    }
    Set(M, std::make_shared<UploadLibraryError>(K, text, parameter ? parameter : "", std::move(earlier)));
}

const char* OnString(const char* text)
{
    return text;
}

template <Module M>
void Register()
{
    using E = ErrorKind;
    const std::string name = MODULE_NAMES[IndexOf(M)];
    // The position of a callback decides the kind it reports, so the order has to follow
    // ErrorKind. Find is used because Resolve would wait for the very once_flag under which this
    // runs.
    reinterpret_cast<void (*)(MessageCallback, MessageCallback, MessageCallback, MessageCallback, MessageCallback,
                              MessageCallback, MessageCallback, MessageCallback, MessageCallback, MessageCallback,
                              MessageCallback)>(Find(ENTRY_PREFIX + ("SWIGRegisterExceptionCallbacks_" + name)))(
        &OnMessage<M, E::Application>, &OnMessage<M, E::Arithmetic>, &OnMessage<M, E::DivideByZero>,
        &OnMessage<M, E::IndexOutOfRange>, &OnMessage<M, E::InvalidCast>, &OnMessage<M, E::InvalidOperation>,
        &OnMessage<M, E::IO>, &OnMessage<M, E::NullReference>, &OnMessage<M, E::OutOfMemory>,
        &OnMessage<M, E::Overflow>, &OnMessage<M, E::System>);
    reinterpret_cast<void (*)(ArgumentCallback, ArgumentCallback, ArgumentCallback)>(
        Find(ENTRY_PREFIX + ("SWIGRegisterExceptionArgumentCallbacks_" + name)))(
        &OnArgument<M, E::Argument>, &OnArgument<M, E::ArgumentNull>, &OnArgument<M, E::ArgumentOutOfRange>);
    reinterpret_cast<void (*)(StringCallback)>(Find(ENTRY_PREFIX + ("SWIGRegisterStringCallback_" + name)))(&OnString);
}

// The module is known only at run time, while the callbacks are templates over it: the fold
// compares it with each index and registers the one that matches.
template <size_t... I>
void RegisterModule(Module module, std::index_sequence<I...>)
{
    ((IndexOf(module) == I ? Register<static_cast<Module>(I)>() : void()), ...);
}

} // namespace

const char* ModuleName(Module module)
{
    return MODULE_NAMES[IndexOf(module)];
}

UploadLibraryError::UploadLibraryError(ErrorKind kind, const std::string& message, std::string parameter,
                                       std::shared_ptr<const UploadLibraryError> inner)
    : Engine::Error(message)
    , m_kind(kind)
    , m_parameter(std::move(parameter))
    , m_inner(std::move(inner))
{
}

void* Resolve(Module module, const char* name)
{
    // Once for each module, however many threads use it first at the same time; the others wait for it. A failed
    // registration is tried again by the next use.
    std::call_once(s_modules->registered[IndexOf(module)],
                   [module] { RegisterModule(module, std::make_index_sequence<MODULE_COUNT>()); });
    // Taken only after registration has ended, because a report made during registration locks
    // this same non-recursive mutex in Set.
    const std::lock_guard guard(s_modules->lock);
    const std::string full = std::string(ENTRY_PREFIX) + "Drovan_" + name;
    const auto found = s_modules->entries.find(full);
    if (found != s_modules->entries.end())
        return found->second;
    // The right side is evaluated first, so a Find that throws leaves no null entry behind for
    // later lookups.
    return s_modules->entries[full] = Find(full);
}

bool Pending(Module module)
{
    // The slot belongs to this thread and needs no lock, so a call that reported nothing takes
    // none.
    if (!t_pendingException[IndexOf(module)])
        return false;
    const std::lock_guard guard(s_modules->lock);
    return s_modules->numExceptionsPending[IndexOf(module)] > 0;
}

std::shared_ptr<const UploadLibraryError> Retrieve(Module module)
{
    if (!Pending(module))
        return nullptr;
    // Moving the pointer out leaves the slot empty for the next report. Pending has already let go
    // of the lock that is taken next.
    std::shared_ptr<const UploadLibraryError> error = std::move(t_pendingException[IndexOf(module)]);
    const std::lock_guard guard(s_modules->lock);
    --s_modules->numExceptionsPending[IndexOf(module)];
    return error;
}

void Raise(Module module)
{
    if (std::shared_ptr<const UploadLibraryError> error = Retrieve(module))
        throw UploadLibraryError(*error);
}

} // namespace Drovan::Native
