#pragma once

#include "engine/base/Error.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>

namespace Engine {

/// How a native array is made. Persistent ones live until they are disposed; the kind is kept for readers.
enum class Allocator { Temp, TempJob, Persistent };
enum class NativeArrayOptions { ClearMemory, UninitializedMemory };

/// A fixed-length array that a worker job may fill while the main thread leaves it alone. Moves, never copies;
/// indexes are checked.
template <class T>
class NativeArray {
public:
    static_assert(std::is_trivially_copyable_v<T>);

    NativeArray() = default;
    NativeArray(size_t length, Allocator allocator, NativeArrayOptions options = NativeArrayOptions::ClearMemory)
        : m_data(options == NativeArrayOptions::ClearMemory ? std::make_unique<T[]>(length)
                                                            : std::make_unique_for_overwrite<T[]>(length))
        , m_length(length)
        , m_allocator(allocator)
    {
    }
    NativeArray(NativeArray&& other) noexcept
        : m_data(std::move(other.m_data))
        , m_length(std::exchange(other.m_length, 0))
        , m_allocator(other.m_allocator)
    {
    }
    NativeArray& operator=(NativeArray&& other) noexcept
    {
        m_data = std::move(other.m_data);
        m_length = std::exchange(other.m_length, 0);
        m_allocator = other.m_allocator;
        return *this;
    }

    bool IsCreated() const { return m_data != nullptr; }
    size_t Length() const { return m_length; }
    Allocator GetAllocator() const { return m_allocator; }
    void Dispose()
    {
        m_data.reset();
        m_length = 0;
    }

    T& operator[](size_t index) { return m_data[Checked(index)]; }
    const T& operator[](size_t index) const { return m_data[Checked(index)]; }
    std::span<T> AsSpan() { return {m_data.get(), m_length}; }
    std::span<const T> AsSpan() const { return {m_data.get(), m_length}; }
    void CopyFrom(std::span<const T> source)
    {
        if (source.size() != m_length)
            throw ArgumentError("Copying {} items into a native array of {}", source.size(), m_length);
        std::ranges::copy(source, m_data.get());
    }

private:
    size_t Checked(size_t index) const
    {
        if (index >= m_length) [[unlikely]]
            throw OutOfRangeError("Index {} of a native array of {}", index, m_length);
        return index;
    }

    std::unique_ptr<T[]> m_data;
    size_t m_length = 0;
    Allocator m_allocator = Allocator::Persistent;
};

/// A job handed to the workers, which the main thread polls and may wait for. A simulated run holds its clock
/// while a job runs.
class JobHandle {
public:
    JobHandle() = default;

    /// Hands the job to the workers at once.
    static JobHandle Schedule(std::function<void()> job);

    bool IsValid() const { return m_state != nullptr; }
    /// The job has ended, whether or not it threw.
    bool IsCompleted() const;
    /// Waits for the job's end, and raises what it threw.
    void Complete();

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace Engine
