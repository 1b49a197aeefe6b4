#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Guid.h"
#include "upload/binding/Bridges.h"

#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace Drovan {

/// A stage instance of the upload, by stage and name.
class StageNamedInstance final : public Proxy {
public:
    StageNamedInstance(const Engine::Guid& stage, const std::string& name);
};

/// A granted claim of a rate.
class RateTicket : public Proxy {
public:
    /// A plain ticket of the library.
    RateTicket();
    RateTicket(Native::Handle handle, bool owns);

protected:
    struct Derived {};
    explicit RateTicket(Derived) {}
};

/// Decides whether, and when, a chunk may go. Made through a derived class, or read back from a list.
class Rate : public Proxy {
public:
    Rate(Native::Handle handle, bool owns);

    virtual void process();
    /// May wait until a ticket is free; none when the rate grants none.
    virtual std::unique_ptr<RateTicket> claimTicket(const Messages::UploadChunkRequest& chunkRequest);
    /// None at once when no ticket is free.
    virtual std::unique_ptr<RateTicket> tryClaimTicket(const Messages::UploadChunkRequest& chunkRequest);
    virtual bool areFreeTickets();

protected:
    /// For a derived class, which adds its own level over the Rate level from its upcast entry.
    Rate(Native::Handle derived, bool owns, Native::Entry<Native::Handle(Native::Handle)> upcast,
         Native::Entry<void(Native::Handle)> release, const Native::RateEntries& entries);
    /// The handle of the class's own level.
    Native::Handle OwnHandle() const { return LevelHandle(m_derived ? 1 : 0); }

private:
    std::unique_ptr<RateTicket> Claim(Native::Entry<Native::Handle(Native::Handle, Native::FBIntermediateBuffer)> entry,
                                      const Messages::UploadChunkRequest& chunkRequest);

    const Native::RateEntries* m_entries = &Native::RateOps;
    bool m_derived = false;
};

/// A rate without a limit.
class UnlimitedRate final : public Rate {
public:
    UnlimitedRate();
};

/// Limits the bytes pending at one stage instance.
class PendingBytesRate final : public Rate {
public:
    PendingBytesRate(const StageNamedInstance& stageNamedInstance, int64_t maxAllowedPending);
    /// With the library's default limit.
    explicit PendingBytesRate(const StageNamedInstance& stageNamedInstance);
};

/// A list of rates held by the library.
class RateVectorEnumerator;

class RateVector final : public Proxy {
public:
    RateVector();
    RateVector(Native::Handle handle, bool owns);
    /// A copy of the other list, whose elements are references of its own.
    explicit RateVector(const RateVector& other);
    /// Empty, with room for that many.
    explicit RateVector(int32_t capacity);
    /// The rates added in order; throws NullReferenceError for a missing one.
    explicit RateVector(std::span<Rate* const> rates);

    uint32_t Count() const;
    uint32_t Capacity() const;
    /// Throws OutOfRangeError below Count, and changes nothing then.
    void SetCapacity(uint32_t capacity);

    /// A new plain Rate that owns a new reference.
    std::unique_ptr<Rate> operator[](int32_t index) const;
    void Set(int32_t index, const Rate& rate);

    void Add(const Rate& rate);
    void AddRange(const RateVector& rates);
    void Insert(int32_t index, const Rate& rate);
    void InsertRange(int32_t index, const RateVector& rates);
    void RemoveAt(int32_t index);
    void RemoveRange(int32_t index, int32_t count);
    /// Overwrites the elements from the index on.
    void SetRange(int32_t index, const RateVector& rates);
    std::unique_ptr<RateVector> GetRange(int32_t index, int32_t count) const;
    void Clear();
    void Reverse();
    void Reverse(int32_t index, int32_t count);
    /// A new list of that many references to the rate.
    static std::unique_ptr<RateVector> Repeat(const Rate& rate, int32_t count);

    /// The whole list from its first element, into the array from the array's index.
    void CopyTo(std::span<std::unique_ptr<Rate>> array, int32_t arrayIndex = 0) const;
    /// Checks everything before copying anything: throws OutOfRangeError for a negative number and ArgumentError when
    /// the list or the array is too short.
    void CopyTo(int32_t index, std::span<std::unique_ptr<Rate>> array, int32_t arrayIndex, int32_t count) const;
    std::vector<std::unique_ptr<Rate>> ToArray() const;

    RateVectorEnumerator GetEnumerator() const;

    bool IsFixedSize() const { return false; }
    bool IsReadOnly() const { return false; }
    bool IsSynchronized() const { return false; }

private:
    std::unique_ptr<Rate> ItemCopy(int32_t index) const;
};

/// Steps through a list, and stops once the list's length has changed since it was made.
class RateVectorEnumerator {
public:
    explicit RateVectorEnumerator(const RateVector& collection);

    bool MoveNext();
    /// Throws InvalidOperationError before the first step, after the last and once the list has changed.
    Rate& Current() const;
    /// Throws InvalidOperationError when the list has changed.
    void Reset();
    void Dispose();

private:
    const RateVector* m_collectionRef;
    int32_t m_currentIndex = -1;
    std::unique_ptr<Rate> m_currentObject;
    int32_t m_currentSize;
};

/// One rate made of inner rates, which it holds references to of its own.
class MultiRate final : public Rate {
public:
    static std::unique_ptr<MultiRate> createMultiRate(const RateVector& innerRates);
    static std::unique_ptr<MultiRate> createMultiRate(std::span<Rate* const> rates);

private:
    explicit MultiRate(Native::Handle handle);
};

/// The slot through which an application rate hands a ticket back for one claim.
class RateTicketReturn final : public Proxy {
public:
    RateTicketReturn();
    RateTicketReturn(Native::Handle handle, bool owns);

    /// The slot keeps its own reference, so the caller may dispose its ticket right after. Raises nothing: what the
    /// library reports here is thrown by the next raising operation of an application rate on this thread.
    void ret(const RateTicket& ticket);
};

/// A rate whose decisions the application makes, in a subclass that overrides some of the four operations; the
/// library's own behaviour serves for the others. Made through Make, so that the library can call back into it.
class ApplicationRate : public Rate {
public:
    template <class Subclass, class... Args>
    static std::shared_ptr<Subclass> Make(Args&&... arguments)
    {
        auto rate = std::shared_ptr<Subclass>(new Subclass(std::forward<Args>(arguments)...));
        rate->Connect(rate);
        return rate;
    }

    void process() override;
    bool areFreeTickets() override;
    /// Grants by rateTicketReturn.ret(ticket); may wait first.
    virtual void applicationClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                        RateTicketReturn& rateTicketReturn);
    /// Grants by ret, or returns at once without granting.
    virtual void applicationTryClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                           RateTicketReturn& rateTicketReturn);

    void Dispose() override;

protected:
    /// Which of process, areFreeTickets, applicationClaimTicket and applicationTryClaimTicket the subclass overrides.
    struct Overrides {
        bool process = false;
        bool areFreeTickets = false;
        bool applicationClaimTicket = false;
        bool applicationTryClaimTicket = false;
    };

    explicit ApplicationRate(Overrides overrides);

private:
    void Connect(std::shared_ptr<ApplicationRate> self);
    static void OnProcess(void* context);
    static Native::Bool32 OnAreFreeTickets(void* context);
    static void OnClaim(void* context, Native::FBIntermediateBuffer request, Native::Handle slot);
    static void OnTryClaim(void* context, Native::FBIntermediateBuffer request, Native::Handle slot);

    Overrides m_overrides;
    /// Keeps the object alive for the library's calls until Dispose.
    std::shared_ptr<ApplicationRate> m_self;
    /// Serialises Dispose.
    std::mutex m_disposeLock;
};

/// Grants tickets only while the device is on a local-area network, so that chunks go only there.
class WifiOnlyRate final : public ApplicationRate {
public:
    static std::shared_ptr<WifiOnlyRate> Make(Engine::Duration updateTime)
    {
        return ApplicationRate::Make<WifiOnlyRate>(updateTime);
    }

    bool areFreeTickets() override;
    /// Sleeps the calling thread for the update time between two looks at the network.
    void applicationClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                RateTicketReturn& rateTicketReturn) override;
    void applicationTryClaimTicket(const Messages::UploadChunkRequest& chunkRequest,
                                   RateTicketReturn& rateTicketReturn) override;

private:
    friend class ApplicationRate;
    explicit WifiOnlyRate(Engine::Duration updateTime);

    const Engine::Duration _updateTime;
};

/// A ticket of the library that runs application code through its callback.
class FuncRateTicket final : public RateTicket {
public:
    static std::unique_ptr<FuncRateTicket>
    createFuncRateTicket(const std::shared_ptr<FuncRateTicketCallback_FunctionApplicationBridgeBase>& callback);

private:
    explicit FuncRateTicket(Native::Handle handle);
};

} // namespace Drovan
