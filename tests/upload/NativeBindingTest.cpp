/*
 * Checks how the native binding carries errors and ownership, with a fake library in place of the
 * real one. The binding looks functions up by name in RateModuleLibrary and hands its error
 * callbacks to the register functions, which store them in static arrays. Tests call those
 * callbacks as the library would, then see when the error surfaces as an UploadLibraryError. The
 * fake releases append to s_released, which shows what was freed and in which order.
 */
#include "engine/ports/INativeLibraries.h"
#include "engine/ports/Ports.h"
#include "tests/support/EngineTest.h"
#include "upload/binding/NativeUpload.h"
#include "upload/binding/Proxy.h"
#include "upload/binding/Rates.h"

#include <array>
#include <thread>

namespace Drovan {
namespace {

using Native::ErrorKind;
using Native::Handle;
using Native::Module;
using Native::UploadLibraryError;
using M = Native::MessageCallback;
using A = Native::ArgumentCallback;

// What the library was given when the rate module and the application-rate module registered, and what it released,
// in order.
std::array<M, 11> s_messages;
// These take a message and a parameter name. By position they report Argument, ArgumentNull and
// ArgumentOutOfRange.
std::array<A, 3> s_arguments;
std::array<M, 11> s_applicationMessages;
std::string s_released;

// Keeps the callbacks in the order they are passed. Tests pick one by the numeric value of its
// ErrorKind, so that enum and this parameter order must agree.
void RegisterMessages(M a, M b, M c, M d, M e, M f, M g, M h, M i, M j, M k)
{
    s_messages = {a, b, c, d, e, f, g, h, i, j, k};
}

void RegisterArguments(A a, A b, A c)
{
    s_arguments = {a, b, c};
}

void RegisterApplicationMessages(M a, M b, M c, M d, M e, M f, M g, M h, M i, M j, M k)
{
    s_applicationMessages = {a, b, c, d, e, f, g, h, i, j, k};
}

void RegisterApplicationArguments(A, A, A) {}

void RegisterString(Native::StringCallback) {}

void Step(Handle) {}

void Forget(Handle) {}

// Handles in these fakes are plain string literals with the const cast away, so nothing may write
// through them. The two noting releases below read theirs back as text, so they must be given a
// terminated string.
Handle NewApplicationRate()
{
    return const_cast<char*>("application");
}

Handle UpcastToRate(Handle)
{
    return const_cast<char*>("rate");
}

// Accepts the director callbacks and drops them, so this library never calls back into an
// ApplicationRate.
void Connect(Handle, Native::ProcessFunction, void*, Native::AreFreeFunction, void*, Native::ClaimFunction, void*,
             Native::ClaimFunction, void*)
{
}

Native::Bool32 AreFree(Handle)
{
    return 1;
}

/// A slot that already holds a ticket refuses a second one, as the library may.
void RefuseTicket(Handle, Handle)
{
    // Reports through the application rate's own callbacks, so the error waits under that module
    // and not under DrovanRate.
    s_applicationMessages.at(static_cast<size_t>(ErrorKind::InvalidOperation))("The slot holds a ticket already");
}

void ReleaseBase(Handle handle)
{
    s_released += "base:" + std::string(static_cast<const char*>(handle)) + ";";
}

void ReleaseDerived(Handle handle)
{
    s_released += "derived:" + std::string(static_cast<const char*>(handle)) + ";";
}

/// The rate module's registrations, one entry that reports nothing, and two releases that note what they end; and an
/// application rate whose slot refuses every ticket.
class RateModuleLibrary final : public Engine::INativeLibraries {
public:
    // Matches on the end of the name, so whatever prefix the binding puts in front is ignored. The
    // order of the table doesn't matter, as no ending is the tail of another: a name ending in
    // _DrovanApplicationRate does not end in _DrovanRate. An unknown name gives null.
    void* FindFunction(std::string_view, std::string_view name) override
    {
        const std::pair<std::string_view, void*> functions[] = {
            {"SWIGRegisterExceptionCallbacks_DrovanRate", reinterpret_cast<void*>(&RegisterMessages)},
            {"SWIGRegisterExceptionArgumentCallbacks_DrovanRate", reinterpret_cast<void*>(&RegisterArguments)},
            {"SWIGRegisterStringCallback_DrovanRate", reinterpret_cast<void*>(&RegisterString)},
            {"Drovan_Rate_process", reinterpret_cast<void*>(&Step)},
            {"Drovan_delete_Base", reinterpret_cast<void*>(&ReleaseBase)},
            {"Drovan_delete_Derived", reinterpret_cast<void*>(&ReleaseDerived)},
            {"Drovan_delete_Rate", reinterpret_cast<void*>(&Forget)},
            {"SWIGRegisterExceptionCallbacks_DrovanApplicationRate",
             reinterpret_cast<void*>(&RegisterApplicationMessages)},
            {"SWIGRegisterExceptionArgumentCallbacks_DrovanApplicationRate",
             reinterpret_cast<void*>(&RegisterApplicationArguments)},
            {"SWIGRegisterStringCallback_DrovanApplicationRate", reinterpret_cast<void*>(&RegisterString)},
            {"Drovan_new_ApplicationRate", reinterpret_cast<void*>(&NewApplicationRate)},
            {"Drovan_ApplicationRate_SWIGSmartPtrUpcast", reinterpret_cast<void*>(&UpcastToRate)},
            {"Drovan_ApplicationRate_director_connect", reinterpret_cast<void*>(&Connect)},
            {"Drovan_ApplicationRate_areFreeTickets", reinterpret_cast<void*>(&AreFree)},
            {"Drovan_delete_ApplicationRate", reinterpret_cast<void*>(&Forget)},
            {"Drovan_RateTicketReturn_ret", reinterpret_cast<void*>(&RefuseTicket)},
        };
        for (const auto& [ending, function] : functions)
            if (name.ends_with(ending))
                return function;
        return nullptr;
    }
};

constexpr Native::Entry<void(Handle)> STEP{Module::DrovanRate, "Rate_process"};
constexpr Native::Entry<void(Handle)> DELETE_BASE{Module::DrovanRate, "delete_Base"};
constexpr Native::Entry<void(Handle)> DELETE_DERIVED{Module::DrovanRate, "delete_Derived"};

/// A shared class of two levels, or a view that owns neither.
class TwoLevels final : public Proxy {
public:
    explicit TwoLevels(bool owns)
    {
        // The order of the calls sets the level numbers: the base is level 0 and the derived class
        // level 1. Release runs the other way round.
        AddLevel(const_cast<char*>("b"), owns, DELETE_BASE);
        AddLevel(const_cast<char*>("d"), owns, DELETE_DERIVED);
    }
};

class NativeBindingTest : public Engine::EngineTest {
protected:
    NativeBindingTest()
    {
        // The text is static and would otherwise carry over from an earlier test. The library has
        // to be provided before STEP runs, because that call looks its function up.
        s_released.clear();
        Engine::Ports::Provide<Engine::INativeLibraries>(std::make_shared<RateModuleLibrary>());
        STEP(nullptr); // the module's first use registers its callbacks
    }

    /// What the next raising operation of the module throws on this thread.
    static std::optional<UploadLibraryError> Raised()
    {
        // Raise throws the waiting error and clears it, so a second call gives nullopt. Other
        // exception types pass through and fail the test.
        try {
            Native::Raise(Module::DrovanRate);
        } catch (const UploadLibraryError& error) {
            return error;
        }
        return std::nullopt;
    }

    static void Report(ErrorKind kind, const char* message) { s_messages.at(static_cast<size_t>(kind))(message); }
};

TEST_F(NativeBindingTest, AReportedErrorWaitsOnItsThreadForTheNextRaisingOperation)
{
    EXPECT_FALSE(Raised());
    Report(ErrorKind::IO, "The disk is full");
    STEP(nullptr); // an entry that does not raise leaves it waiting
    ASSERT_TRUE(Native::Pending(Module::DrovanRate));
    const auto error = Raised();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->Kind(), ErrorKind::IO);
    EXPECT_STREQ(error->what(), "The disk is full");
    EXPECT_FALSE(Native::Pending(Module::DrovanRate));

    // Another thread's error is raised only there.
    std::optional<UploadLibraryError> elsewhere;
    // The two reports may happen in either order, since each thread has its own waiting error.
    // Joining before elsewhere is read makes the other thread's write visible here.
    std::thread other([&] {
        Report(ErrorKind::Overflow, "Too many chunks");
        elsewhere = Raised();
    });
    Report(ErrorKind::NullReference, "No session");
    other.join();
    ASSERT_TRUE(elsewhere);
    EXPECT_STREQ(elsewhere->what(), "Too many chunks");
    EXPECT_STREQ(Raised()->what(), "No session");
}

TEST_F(NativeBindingTest, ASecondErrorBeforeTheFirstIsRaisedTakesTheFirstAlong)
{
    // A second error takes the first along in one of two ways. Message errors and Argument keep it
    // as the inner error; ArgumentNull and ArgumentOutOfRange append its text instead, so "No
    // name" becomes "No name Inner Exception: First" and there is no inner error.
    const struct {
        std::function<void()> second;
        ErrorKind kind;
        std::string message;
        std::string parameter;
        bool keepsInner;
    } cases[] = {
        {[] { Report(ErrorKind::InvalidOperation, "Not running"); }, ErrorKind::InvalidOperation, "Not running", "",
         true},
        {[] { s_arguments[0]("Bad stage", "stage"); }, ErrorKind::Argument, "Bad stage", "stage", true},
        {[] { s_arguments[1]("No name", "name"); }, ErrorKind::ArgumentNull, "No name Inner Exception: First", "name",
         false},
        {[] { s_arguments[2]("Too far", "index"); }, ErrorKind::ArgumentOutOfRange, "Too far Inner Exception: First",
         "index", false},
    };
    // Each round must leave nothing waiting, or its error would be mixed into the next case; the
    // last check in the loop makes sure of that.
    for (const auto& each : cases) {
        Report(ErrorKind::Application, "First");
        each.second();
        const auto error = Raised();
        ASSERT_TRUE(error) << each.message;
        EXPECT_EQ(error->Kind(), each.kind);
        EXPECT_EQ(error->what(), each.message);
        EXPECT_EQ(error->Parameter(), each.parameter);
        ASSERT_EQ(error->Inner() != nullptr, each.keepsInner) << each.message;
        if (each.keepsInner)
            EXPECT_STREQ(error->Inner()->what(), "First");
        EXPECT_FALSE(Raised()) << "one error raised for both";
    }
}

TEST_F(NativeBindingTest, DisposingReleasesEachOwnedLevelOnceTheDerivedFirst)
{
    TwoLevels shared(true);
    shared.Dispose();
    EXPECT_EQ(s_released, "derived:d;base:b;");
    EXPECT_EQ(shared.LevelHandle(0), nullptr);
    shared.Dispose();
    EXPECT_EQ(s_released, "derived:d;base:b;") << "a second disposal does nothing";

    s_released.clear();
    {
        // Goes through both Dispose and the destructor, and neither may add to the text.
        TwoLevels view(false);
        view.Dispose();
    }
    {
        TwoLevels undisposed(true);
    }
    EXPECT_EQ(s_released, "derived:d;base:b;") << "a view releases nothing; an undisposed proxy releases as it ends";
}

/// An application rate that leaves every decision to the library.
class LibraryDecidedRate final : public ApplicationRate {
public:
    LibraryDecidedRate()
        : ApplicationRate({})
    {
    }
};

TEST_F(NativeBindingTest, AnErrorDuringRetIsThrownByTheApplicationRatesNextRaisingOperation)
{
    const auto rate = ApplicationRate::Make<LibraryDecidedRate>();
    // Neither object owns its handle, so ending them calls no release; the fake library has no
    // release function for either.
    RateTicketReturn slot(const_cast<char*>("slot"), false);
    const RateTicket ticket(const_cast<char*>("ticket"), false);

    // The library reports its refusal during this call, but ret does not raise, so the error stays
    // behind for a later call.
    EXPECT_NO_THROW(slot.ret(ticket));
    EXPECT_TRUE(Native::Pending(Module::DrovanApplicationRate));
    try {
        // The library answers 1 here, yet the caller gets the exception in place of the result.
        // Raising clears the error, so the same call succeeds below.
        rate->areFreeTickets();
        ADD_FAILURE() << "the waiting error is raised here";
    } catch (const UploadLibraryError& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::InvalidOperation);
        EXPECT_STREQ(error.what(), "The slot holds a ticket already");
    }
    EXPECT_TRUE(rate->areFreeTickets()) << "raised once";
    rate->Dispose();
}

} // namespace
} // namespace Drovan
