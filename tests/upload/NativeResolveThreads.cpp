/*
 * Checks that a module whose first use comes from eight threads at once registers its callbacks a
 * single time. Each thread calls Resolve, which finds functions through the fake library; the
 * fake's message registration counts its calls and sleeps, so that an overlapping second one would
 * show in the count.
 */
#include "engine/ports/INativeLibraries.h"
#include "engine/ports/Ports.h"
#include "tests/support/EngineTest.h"
#include "upload/binding/NativeUpload.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace Drovan::Native {
namespace {

using M = MessageCallback;
using A = ArgumentCallback;

// Atomic because registrations that overlap would raise it from several threads.
std::atomic<int> s_registrations{0};

void RegisterMessages(M, M, M, M, M, M, M, M, M, M, M)
{
    ++s_registrations;
    // A slow registration leaves room for a second thread to start one of its own.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

void RegisterArguments(A, A, A) {}

void RegisterString(StringCallback) {}

void Process(Handle) {}

/// A library with one module's registrations and one entry, which counts how often the module is registered.
class OneModuleLibrary final : public Engine::INativeLibraries {
public:
    void* FindFunction(std::string_view, std::string_view name) override
    {
        if (name.ends_with("SWIGRegisterExceptionCallbacks_DrovanRate"))
            return reinterpret_cast<void*>(&RegisterMessages);
        if (name.ends_with("SWIGRegisterExceptionArgumentCallbacks_DrovanRate"))
            return reinterpret_cast<void*>(&RegisterArguments);
        if (name.ends_with("SWIGRegisterStringCallback_DrovanRate"))
            return reinterpret_cast<void*>(&RegisterString);
        if (name.ends_with("Drovan_Rate_process"))
            return reinterpret_cast<void*>(&Process);
        return nullptr;
    }
};

class NativeResolveThreads : public Engine::EngineTest {};

TEST_F(NativeResolveThreads, AModuleFirstUsedByManyThreadsAtOnceRegistersOnce)
{
    s_registrations = 0;
    Engine::Ports::Provide<Engine::INativeLibraries>(std::make_shared<OneModuleLibrary>());
    constexpr int THREADS = 8;
    std::atomic<int> ready{0};
    std::array<void*, THREADS> found{};
    std::vector<std::thread> threads;
    for (int index = 0; index < THREADS; ++index)
        threads.emplace_back([&, index] {
            // Each thread announces itself and spins until all eight have, so that the Resolve
            // calls start as close together as possible. Without this the first thread could
            // finish registering before the last one exists.
            ++ready;
            while (ready < THREADS)
                std::this_thread::yield();
            // Each thread writes its own element, so no lock is needed; the array is read after
            // the joins.
            found[index] = Resolve(Module::DrovanRate, "Rate_process");
        });
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(s_registrations, 1);
    for (void* entry : found)
        EXPECT_EQ(entry, reinterpret_cast<void*>(&Process));
    // A name the library lacks throws instead of giving null, and the failed lookup does not
    // register the module again.
    EXPECT_THROW(Resolve(Module::DrovanRate, "Rate_missing"), Engine::NotSupportedError);
    EXPECT_EQ(s_registrations, 1);
}

} // namespace
} // namespace Drovan::Native
