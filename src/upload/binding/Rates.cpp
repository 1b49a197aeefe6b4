/*
 * Wraps the library's rates, which hand out tickets for chunk uploads, their lists and the tickets
 * themselves as proxies that own their handles. Calls go down through entries chosen by the rate's
 * class, and most are followed by Raise for the module of that entry. ApplicationRate also works
 * the other way: after Connect the library calls static functions, which cast their context back
 * to the object and run its virtual methods. A claim made that way answers through a
 * RateTicketReturn, and leaving it unused means that no ticket is granted.
 */
#include "upload/binding/Rates.h"

#include "engine/base/Log.h"
#include "engine/ports/SystemInfo.h"

#include <string_view>
#include <thread>

namespace Drovan {

namespace {

/// The table itself, inside its buffer, with no size: the library reads it during the call only.
Native::FBIntermediateBuffer TableOf(const Messages::UploadChunkRequest& table)
{
    // A FlatBuffers table object lies directly over its bytes, so its address is the table's
    // start. The caller's buffer has to stay alive until the entry returns.
    return {reinterpret_cast<const uint8_t*>(&table), 0, 0};
}

std::unique_ptr<RateTicket> TicketOf(Native::Handle handle)
{
    // A null handle stands for no ticket and becomes a null pointer; any other handle is owned by
    // the new proxy.
    return handle ? std::make_unique<RateTicket>(handle, true) : nullptr;
}

} // namespace

StageNamedInstance::StageNamedInstance(const Engine::Guid& stage, const std::string& name)
{
    // The temporary array lives until the end of this statement, which covers the call. An
    // identifier written 01 02 03 04 at its start is passed as 04 03 02 01.
    Native::Handle handle = Native::new_StageNamedInstance(Native::MemoryOrder(stage).data(), name.c_str());
    // Added before Raise: if that throws, the Proxy base is still destroyed and releases the
    // handle.
    AddLevel(handle, true, Native::delete_StageNamedInstance);
    Native::Raise(Native::Module::QemStage);
}

RateTicket::RateTicket()
    : RateTicket(Native::new_RateTicket(), true)
{
}

RateTicket::RateTicket(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, Native::delete_RateTicket);
}

Rate::Rate(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, Native::delete_Rate);
}

Rate::Rate(Native::Handle derived, bool owns, Native::Entry<Native::Handle(Native::Handle)> upcast,
           Native::Entry<void(Native::Handle)> release, const Native::RateEntries& entries)
    : m_entries(&entries)
    , m_derived(true)
{
    // The upcast yields a separate handle for the root level, owned here even if the derived one
    // is not. A failed creation leaves both levels null, which Dispose skips, and the subclass can
    // then raise the error.
    AddLevel(derived ? upcast(derived) : nullptr, true, Native::delete_Rate);
    AddLevel(derived, owns, release);
}

void Rate::process()
{
    // A list's rate and a MultiRate step through the root level's entry.
    // Compared by their text: two equal literals need not share one address.
    const bool onRoot = m_entries->process.module == Native::RateOps.process.module
                        && std::string_view(m_entries->process.name) == Native::RateOps.process.name;
    // The handle has to belong to the class level whose entry is called, so the root's entry gets
    // level 0 even for a derived rate.
    m_entries->process(onRoot ? LevelHandle(0) : OwnHandle());
    // The error waits in the slot of the module that the entry belongs to, which differs between
    // the classes of rate.
    Native::Raise(m_entries->process.module);
}

std::unique_ptr<RateTicket>
Rate::Claim(Native::Entry<Native::Handle(Native::Handle, Native::FBIntermediateBuffer)> entry,
            const Messages::UploadChunkRequest& chunkRequest)
{
    // Wrapped before Raise, so that a ticket delivered together with an error is released when the
    // exception leaves. A null result means that the library gave none.
    std::unique_ptr<RateTicket> ticket = TicketOf(entry(OwnHandle(), TableOf(chunkRequest)));
    Native::Raise(entry.module);
    return ticket;
}

std::unique_ptr<RateTicket> Rate::claimTicket(const Messages::UploadChunkRequest& chunkRequest)
{
    return Claim(m_entries->claimTicket, chunkRequest);
}

std::unique_ptr<RateTicket> Rate::tryClaimTicket(const Messages::UploadChunkRequest& chunkRequest)
{
    return Claim(m_entries->tryClaimTicket, chunkRequest);
}

bool Rate::areFreeTickets()
{
    const bool free = m_entries->areFreeTickets(OwnHandle()) != 0;
    Native::Raise(m_entries->areFreeTickets.module);
    return free;
}

UnlimitedRate::UnlimitedRate()
    : Rate(Native::new_UnlimitedRate(), true, Native::UnlimitedRate_SWIGSmartPtrUpcast, Native::delete_UnlimitedRate,
           Native::UnlimitedRateOps)
{
}

// The base has added both levels by the time the body raises, so a reported failure releases
// whatever was created.
PendingBytesRate::PendingBytesRate(const StageNamedInstance& stageNamedInstance, int64_t maxAllowedPending)
    : Rate(Native::new_PendingBytesRate__SWIG_0(getCPtr(&stageNamedInstance), maxAllowedPending), true,
           Native::PendingBytesRate_SWIGSmartPtrUpcast, Native::delete_PendingBytesRate, Native::PendingBytesRateOps)
{
    Native::Raise(Native::Module::DrovanRate);
}

// Without a limit from the caller, this uses the library's other overload and leaves the limit to
// it.
PendingBytesRate::PendingBytesRate(const StageNamedInstance& stageNamedInstance)
    : Rate(Native::new_PendingBytesRate__SWIG_1(getCPtr(&stageNamedInstance)), true,
           Native::PendingBytesRate_SWIGSmartPtrUpcast, Native::delete_PendingBytesRate, Native::PendingBytesRateOps)
{
    Native::Raise(Native::Module::DrovanRate);
}

RateVector::RateVector()
    : RateVector(Native::new_RateVector__SWIG_0(), true)
{
}

RateVector::RateVector(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, Native::delete_RateVector);
}

// Proxy cannot be copied, so the base starts empty and the library makes a second list. Each proxy
// then owns a list of its own, and disposing one leaves the other usable.
RateVector::RateVector(const RateVector& other)
    : Proxy()
{
    AddLevel(Native::new_RateVector__SWIG_1(getCPtr(&other)), true, Native::delete_RateVector);
    Native::Raise(Native::Module::DrovanMultiRate);
}

RateVector::RateVector(int32_t capacity)
{
    AddLevel(Native::new_RateVector__SWIG_2(capacity), true, Native::delete_RateVector);
    Native::Raise(Native::Module::DrovanMultiRate);
}

// The delegated constructor has finished before the loop starts, so a null rate or a failing Add
// runs the destructor and releases the partly filled list.
RateVector::RateVector(std::span<Rate* const> rates)
    : RateVector()
{
    for (const Rate* rate : rates) {
        if (!rate)
            throw Engine::NullReferenceError("A missing rate");
        Add(*rate);
    }
}

uint32_t RateVector::Count() const
{
    return Native::RateVector_size(LevelHandle());
}

uint32_t RateVector::Capacity() const
{
    return Native::RateVector_capacity(LevelHandle());
}

void RateVector::SetCapacity(uint32_t capacity)
{
    // With 3 rates in the list, 2 is refused and 3 is accepted. The check runs before the library
    // is called, so a refused value changes nothing.
    if (capacity < Count())
        throw Engine::OutOfRangeError("A capacity of {} below the list's {} rates (Parameter 'Capacity')", capacity,
                                      Count());
    Native::RateVector_reserve(LevelHandle(), capacity);
}

// Each read makes a new proxy with an owned handle, so two reads of one index give two objects.
// They are plain Rate proxies, whatever class of rate was put in.
std::unique_ptr<Rate> RateVector::operator[](int32_t index) const
{
    Native::Handle handle = Native::RateVector_getitem(LevelHandle(), index);
    Native::Raise(Native::Module::DrovanMultiRate);
    return handle ? std::make_unique<Rate>(handle, true) : nullptr;
}

void RateVector::Set(int32_t index, const Rate& rate)
{
    // The root handle is passed, which is what lets a list hold rates of different classes. The
    // index is checked by the library, whose complaint Raise turns into an exception.
    Native::RateVector_setitem(LevelHandle(), index, getCPtr(&rate));
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::Add(const Rate& rate)
{
    Native::RateVector_Add(LevelHandle(), getCPtr(&rate));
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::AddRange(const RateVector& rates)
{
    Native::RateVector_AddRange(LevelHandle(), getCPtr(&rates));
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::Insert(int32_t index, const Rate& rate)
{
    Native::RateVector_Insert(LevelHandle(), index, getCPtr(&rate));
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::InsertRange(int32_t index, const RateVector& rates)
{
    Native::RateVector_InsertRange(LevelHandle(), index, getCPtr(&rates));
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::RemoveAt(int32_t index)
{
    Native::RateVector_RemoveAt(LevelHandle(), index);
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::RemoveRange(int32_t index, int32_t count)
{
    Native::RateVector_RemoveRange(LevelHandle(), index, count);
    Native::Raise(Native::Module::DrovanMultiRate);
}

void RateVector::SetRange(int32_t index, const RateVector& rates)
{
    Native::RateVector_SetRange(LevelHandle(), index, getCPtr(&rates));
    Native::Raise(Native::Module::DrovanMultiRate);
}

std::unique_ptr<RateVector> RateVector::GetRange(int32_t index, int32_t count) const
{
    Native::Handle handle = Native::RateVector_GetRange(LevelHandle(), index, count);
    // The list is owned before Raise can throw, so it cannot be lost to an error.
    auto range = handle ? std::make_unique<RateVector>(handle, true) : nullptr;
    Native::Raise(Native::Module::DrovanMultiRate);
    return range;
}

void RateVector::Clear()
{
    Native::RateVector_Clear(LevelHandle());
}

void RateVector::Reverse()
{
    Native::RateVector_Reverse__SWIG_0(LevelHandle());
}

void RateVector::Reverse(int32_t index, int32_t count)
{
    Native::RateVector_Reverse__SWIG_1(LevelHandle(), index, count);
    Native::Raise(Native::Module::DrovanMultiRate);
}

std::unique_ptr<RateVector> RateVector::Repeat(const Rate& rate, int32_t count)
{
    Native::Handle handle = Native::RateVector_Repeat(getCPtr(&rate), count);
    auto list = handle ? std::make_unique<RateVector>(handle, true) : nullptr;
    Native::Raise(Native::Module::DrovanMultiRate);
    return list;
}

std::unique_ptr<Rate> RateVector::ItemCopy(int32_t index) const
{
    Native::Handle handle = Native::RateVector_getitemcopy(LevelHandle(), index);
    auto rate = handle ? std::make_unique<Rate>(handle, true) : nullptr;
    Native::Raise(Native::Module::DrovanMultiRate);
    return rate;
}

void RateVector::CopyTo(std::span<std::unique_ptr<Rate>> array, int32_t arrayIndex) const
{
    CopyTo(0, array, arrayIndex, static_cast<int32_t>(Count()));
}

void RateVector::CopyTo(int32_t index, std::span<std::unique_ptr<Rate>> array, int32_t arrayIndex, int32_t count) const
{
    // The first negative value in the order index, arrayIndex, count is the one named in the
    // error.
    for (const auto& [value, name] : {std::pair{index, "index"}, {arrayIndex, "arrayIndex"}, {count, "count"}})
        if (value < 0)
            throw Engine::OutOfRangeError("Value is less than zero (Parameter '{}')", name);
    // Summed in 64 bits, since 2147483647 + 1 would overflow an int32_t. In a list of 3, index 1
    // with count 3 gives 4 and is refused, while index 3 with count 0 passes. Nothing has been
    // written to the array at this point.
    if (static_cast<int64_t>(index) + count > static_cast<int64_t>(Count())
        || static_cast<int64_t>(arrayIndex) + count > static_cast<int64_t>(array.size()))
        throw Engine::ArgumentError("Number of elements to copy is too large.");
    // Each assignment destroys the rate that the slot held before. If a copy throws midway, the
    // slots already filled keep their new rates.
    for (int32_t offset = 0; offset < count; ++offset)
        array[static_cast<size_t>(arrayIndex + offset)] = ItemCopy(index + offset);
}

std::vector<std::unique_ptr<Rate>> RateVector::ToArray() const
{
    std::vector<std::unique_ptr<Rate>> array(Count());
    CopyTo(array);
    return array;
}

RateVectorEnumerator RateVector::GetEnumerator() const
{
    return RateVectorEnumerator(*this);
}

// Holds a plain pointer to the list, which has to outlive the enumerator. The count taken here is
// what later calls compare with to notice a change.
RateVectorEnumerator::RateVectorEnumerator(const RateVector& collection)
    : m_collectionRef(&collection)
    , m_currentSize(static_cast<int32_t>(collection.Count()))
{
}

bool RateVectorEnumerator::MoveNext()
{
    const auto size = static_cast<int32_t>(m_collectionRef->Count());
    // The index stays where it is while the object is dropped; from that pair Current recognizes a
    // list modified during the enumeration.
    if (size != m_currentSize) {
        m_currentObject = nullptr;
        return false;
    }
    if (m_currentIndex + 1 < size) {
        ++m_currentIndex;
        m_currentObject = (*m_collectionRef)[m_currentIndex];
        return true;
    }
    // Placed one past the end, which Current reads as finished. A list of 2 goes through 0 and 1,
    // then stops at 2, and further calls stay there.
    m_currentIndex = m_currentSize;
    m_currentObject = nullptr;
    return false;
}

// The checks depend on their order: the object is also null before the start and after the end, so
// the index is tested first. The reference stays valid until the next MoveNext, Reset or Dispose,
// which replace or drop the object.
Rate& RateVectorEnumerator::Current() const
{
    if (m_currentIndex == -1)
        throw Engine::InvalidOperationError("Enumeration not started.");
    if (m_currentIndex > m_currentSize - 1)
        throw Engine::InvalidOperationError("Enumeration finished.");
    if (!m_currentObject)
        throw Engine::InvalidOperationError("Collection modified.");
    return *m_currentObject;
}

void RateVectorEnumerator::Reset()
{
    // The position is set back before the count is checked, so the enumerator stands before the
    // first rate even when this throws.
    m_currentIndex = -1;
    m_currentObject = nullptr;
    if (static_cast<int32_t>(m_collectionRef->Count()) != m_currentSize)
        throw Engine::InvalidOperationError("Collection modified.");
}

void RateVectorEnumerator::Dispose()
{
    // Drops only the current rate; the list belongs to someone else and is left alone.
    m_currentIndex = -1;
    m_currentObject = nullptr;
}

MultiRate::MultiRate(Native::Handle handle)
    : Rate(handle, true, Native::MultiRate_SWIGSmartPtrUpcast, Native::delete_MultiRate, Native::MultiRateOps)
{
}

std::unique_ptr<MultiRate> MultiRate::createMultiRate(const RateVector& innerRates)
{
    Native::Handle handle = Native::MultiRate_createMultiRate(getCPtr(&innerRates));
    // Built with new because the constructor is not open to make_unique. The handle is owned
    // before Raise, as with the tickets.
    auto rate = handle ? std::unique_ptr<MultiRate>(new MultiRate(handle)) : nullptr;
    Native::Raise(Native::Module::DrovanMultiRate);
    return rate;
}

std::unique_ptr<MultiRate> MultiRate::createMultiRate(std::span<Rate* const> rates)
{
    // A temporary list: the multi-rate takes references of its own to the inner rates.
    RateVector list;
    for (const Rate* rate : rates) {
        if (!rate)
            throw Engine::NullReferenceError("A missing rate");
        list.Add(*rate);
    }
    return createMultiRate(list);
}

RateTicketReturn::RateTicketReturn()
    : RateTicketReturn(Native::new_RateTicketReturn(), true)
{
}

RateTicketReturn::RateTicketReturn(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, Native::delete_RateTicketReturn);
}

void RateTicketReturn::ret(const RateTicket& ticket)
{
    // Reports nothing itself: an error of the library waits on this thread for the module's next raising operation.
    Native::RateTicketReturn_ret(LevelHandle(), getCPtr(&ticket));
}

// Only creates the library's object and notes which operations are overridden. The library cannot
// call back until Connect, which needs a shared owner that does not exist during construction.
ApplicationRate::ApplicationRate(Overrides overrides)
    : Rate(Native::new_ApplicationRate(), true, Native::ApplicationRate_SWIGSmartPtrUpcast,
           Native::delete_ApplicationRate, Native::ApplicationRateOps)
    , m_overrides(overrides)
{
}

void ApplicationRate::Connect(std::shared_ptr<ApplicationRate> self)
{
    // The library keeps a bare pointer to this object, so the object holds itself alive from here
    // on. Without a Dispose to break that hold, it is never destroyed.
    m_self = std::move(self);
    // Converted from ApplicationRate*, the type to which the static callbacks cast it back;
    // another class's pointer could differ in address.
    void* context = this;
    const Overrides& o = m_overrides;
    // An operation that is not overridden gets a null function and a null context, so the library
    // keeps its own behaviour for it.
    Native::ApplicationRate_director_connect(
        OwnHandle(), o.process ? &OnProcess : nullptr, o.process ? context : nullptr,
        o.areFreeTickets ? &OnAreFreeTickets : nullptr, o.areFreeTickets ? context : nullptr,
        o.applicationClaimTicket ? &OnClaim : nullptr, o.applicationClaimTicket ? context : nullptr,
        o.applicationTryClaimTicket ? &OnTryClaim : nullptr, o.applicationTryClaimTicket ? context : nullptr);
}

void ApplicationRate::Dispose()
{
    // Given up once the lock is released: it may be the object's last owner, and with it the lock's.
    std::shared_ptr<ApplicationRate> last;
    // Under the object's lock, so that two threads disposing it at once give its hold on itself up once.
    const std::lock_guard guard(m_disposeLock);
    // Leaves m_self empty, so a second Dispose has no hold left to give up.
    last = std::move(m_self);
    Rate::Dispose();
}

void ApplicationRate::process()
{
    // For an overridden operation the ordinary entry would call back through OnProcess into this
    // object. The explicit entry runs the library's own implementation, so an override can call
    // this base method without endless recursion.
    if (m_overrides.process)
        Native::ApplicationRate_processSwigExplicitApplicationRate(OwnHandle());
    else
        Native::ApplicationRateOps.process(OwnHandle());
    Native::Raise(Native::Module::DrovanApplicationRate);
}

bool ApplicationRate::areFreeTickets()
{
    const bool free = m_overrides.areFreeTickets
                          ? Native::ApplicationRate_areFreeTicketsSwigExplicitApplicationRate(OwnHandle()) != 0
                          : Native::ApplicationRateOps.areFreeTickets(OwnHandle()) != 0;
    Native::Raise(Native::Module::DrovanApplicationRate);
    return free;
}

void ApplicationRate::applicationClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                             RateTicketReturn& rateTicketReturn)
{
    // Both entries have the same signature, so only the choice differs; it follows the same rule
    // as in process.
    const auto entry = m_overrides.applicationClaimTicket
                           ? Native::ApplicationRate_applicationClaimTicketSwigExplicitApplicationRate
                           : Native::ApplicationRate_applicationClaimTicket;
    entry(OwnHandle(), TableOf(chunkRequest), getCPtr(&rateTicketReturn));
    Native::Raise(Native::Module::DrovanApplicationRate);
}

void ApplicationRate::applicationTryClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                                RateTicketReturn& rateTicketReturn)
{
    const auto entry = m_overrides.applicationTryClaimTicket
                           ? Native::ApplicationRate_applicationTryClaimTicketSwigExplicitApplicationRate
                           : Native::ApplicationRate_applicationTryClaimTicket;
    entry(OwnHandle(), TableOf(chunkRequest), getCPtr(&rateTicketReturn));
    Native::Raise(Native::Module::DrovanApplicationRate);
}

void ApplicationRate::OnProcess(void* context)
{
    Engine::Guarded([&] { static_cast<ApplicationRate*>(context)->process(); });
}

Native::Bool32 ApplicationRate::OnAreFreeTickets(void* context)
{
    // Preset, so that false stands unless the application's answer is actually assigned.
    bool free = false;
    Engine::Guarded([&] { free = static_cast<ApplicationRate*>(context)->areFreeTickets(); });
    return free;
}

namespace {

/// The library hands the whole finished request buffer over; the application gets a copy of its own.
template <class Claim>
void CallBack(Native::FBIntermediateBuffer request, Native::Handle slot, Claim claim)
{
    try {
        // Checked before the size is added to the pointer: 9223372036854775807 still passes, one
        // more is refused. The exception is caught below and logged, and the claim then never
        // runs.
        if (request.size >= (uint64_t{1} << 63))
            throw Engine::OutOfRangeError("A chunk request of {} bytes", request.size);
        const Engine::Bytes copy(request.ptr, request.ptr + request.size);
        // Not owned, so the end of this proxy leaves the library's slot in place. The proxy and
        // the copied buffer are both locals, so the application must not keep references to the
        // slot or the request after it returns.
        RateTicketReturn rateTicketReturn(slot, false);
        claim(Messages::ReadUploadChunkRequest(copy), rateTicketReturn);
    } catch (const std::exception& error) {
        Engine::LogException(error);
    }
}

} // namespace

void ApplicationRate::OnClaim(void* context, Native::FBIntermediateBuffer request, Native::Handle slot)
{
    CallBack(request, slot, [&](const Messages::UploadChunkRequest& table, RateTicketReturn& rateTicketReturn) {
        static_cast<ApplicationRate*>(context)->applicationClaimTicket(table, rateTicketReturn);
    });
}

void ApplicationRate::OnTryClaim(void* context, Native::FBIntermediateBuffer request, Native::Handle slot)
{
    CallBack(request, slot, [&](const Messages::UploadChunkRequest& table, RateTicketReturn& rateTicketReturn) {
        static_cast<ApplicationRate*>(context)->applicationTryClaimTicket(table, rateTicketReturn);
    });
}

// The flags have to match the methods that this class overrides, since an operation without its
// flag is never routed here. Stepping through process is left to the library.
WifiOnlyRate::WifiOnlyRate(Engine::Duration updateTime)
    : ApplicationRate({.areFreeTickets = true, .applicationClaimTicket = true, .applicationTryClaimTicket = true})
    , _updateTime(updateTime)
{
}

bool WifiOnlyRate::areFreeTickets()
{
    // Read anew at each call, so a change of network takes effect with the next claim.
    return Engine::SystemInfo::Current().reachability.load() == Engine::Reachability::LocalNetwork;
}

void WifiOnlyRate::applicationClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                          RateTicketReturn& rateTicketReturn)
{
    // Blocks the calling thread until the local network is reachable. With an _updateTime of 500
    // milliseconds, a return of the network is noticed up to about half a second late.
    while (!areFreeTickets())
        std::this_thread::sleep_for(std::chrono::milliseconds(_updateTime.WholeMilliseconds()));
    applicationTryClaimTicket(chunkRequest, rateTicketReturn);
}

void WifiOnlyRate::applicationTryClaimTicket(const Messages::UploadChunkRequest&, RateTicketReturn& rateTicketReturn)
{
    // Returning without calling ret is the refusal; no error is reported.
    if (!areFreeTickets())
        return;
    // The proxy releases its own handle at the end of the scope, so the ticket has to be handed
    // over by ret before that.
    RateTicket ticket;
    rateTicketReturn.ret(ticket);
}

FuncRateTicket::FuncRateTicket(Native::Handle handle)
    : RateTicket(Derived{})
{
    // The root goes in first, because getCPtr takes level 0 and Dispose starts from the last
    // level. The handle must not be null here; createFuncRateTicket checks it beforehand.
    AddLevel(Native::FuncRateTicket_SWIGSmartPtrUpcast(handle), true, Native::delete_RateTicket);
    AddLevel(handle, true, Native::delete_FuncRateTicket);
}

std::unique_ptr<FuncRateTicket> FuncRateTicket::createFuncRateTicket(
    const std::shared_ptr<FuncRateTicketCallback_FunctionApplicationBridgeBase>& callback)
{
    if (!callback)
        throw Engine::NullReferenceError("A missing ticket callback");
    // Counted before the entry is called, so that the bridge is already held when the library
    // receives its pointer, and a release during the call finds a count to take back.
    callback->allocApplicationCallback();
    Native::Handle handle = Native::FuncRateTicket_createFuncRateTicket(getCPtr(callback.get()));
    return handle ? std::unique_ptr<FuncRateTicket>(new FuncRateTicket(handle)) : nullptr;
}

} // namespace Drovan
