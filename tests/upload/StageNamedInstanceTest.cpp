/*
 * Tests how a stage instance is made, handed to native code and released, with the native library
 * replaced by functions in this test. The library port resolves entry names to those functions,
 * which note each call in a shared text. An error is reported through a registered callback while
 * the entry runs and becomes an exception once the entry returns. The noted text is static, so the
 * fixture clears it before each test.
 */
#include "engine/ports/INativeLibraries.h"
#include "engine/ports/Ports.h"
#include "tests/support/EngineTest.h"
#include "upload/binding/Rates.h"

#include <algorithm>
#include <array>

namespace Drovan {
namespace {

using Native::ErrorKind;
using Native::Handle;

// The stage module's argument callbacks as the library got them, and what the library was given and released.
std::array<Native::ArgumentCallback, 3> s_arguments;
std::string s_calls;
std::array<uint8_t, 16> s_stage{};

void RegisterMessages(Native::MessageCallback, Native::MessageCallback, Native::MessageCallback,
                      Native::MessageCallback, Native::MessageCallback, Native::MessageCallback,
                      Native::MessageCallback, Native::MessageCallback, Native::MessageCallback,
                      Native::MessageCallback, Native::MessageCallback)
{
}

void RegisterArguments(Native::ArgumentCallback a, Native::ArgumentCallback b, Native::ArgumentCallback c)
{
    s_arguments = {a, b, c};
}

void RegisterString(Native::StringCallback) {}

/// Refuses an empty name, as the library does, though it still hands back an object.
Handle NewStage(const uint8_t* stage, const char* name)
{
    // Copies the sixteen bytes during the call, so the test does not depend on how long the caller
    // keeps them.
    std::copy(stage, stage + 16, s_stage.begin());
    s_calls += "new:" + std::to_string(stage[0]) + ":" + name + ";";
    // The error is only reported here, not thrown, and the function goes on to return an object.
    // That lets a test see whether the object is released although construction failed.
    if (!*name)
        s_arguments[1]("A stage instance needs a name", "name");
    // The handle is a string literal, which lets DeleteStage write down which object it was given.
    return const_cast<char*>("stage");
}

void DeleteStage(Handle handle)
{
    s_calls += "delete:" + std::string(static_cast<const char*>(handle)) + ";";
}

class StageModuleLibrary final : public Engine::INativeLibraries {
public:
    void* FindFunction(std::string_view, std::string_view name) override
    {
        const std::pair<std::string_view, void*> functions[] = {
            {"SWIGRegisterExceptionCallbacks_QemStage", reinterpret_cast<void*>(&RegisterMessages)},
            {"SWIGRegisterExceptionArgumentCallbacks_QemStage", reinterpret_cast<void*>(&RegisterArguments)},
            {"SWIGRegisterStringCallback_QemStage", reinterpret_cast<void*>(&RegisterString)},
            {"Drovan_new_StageNamedInstance", reinterpret_cast<void*>(&NewStage)},
            {"Drovan_delete_StageNamedInstance", reinterpret_cast<void*>(&DeleteStage)},
        };
        // Names are matched by their ending, so whatever prefix the caller puts before an entry
        // name does not matter. Any other name gives null.
        for (const auto& [ending, function] : functions)
            if (name.ends_with(ending))
                return function;
        return nullptr;
    }
};

class StageNamedInstanceTest : public Engine::EngineTest {
protected:
    StageNamedInstanceTest()
    {
        s_calls.clear();
        // Must be in place before a test makes a stage instance, since the entries are looked up
        // through this port.
        Engine::Ports::Provide<Engine::INativeLibraries>(std::make_shared<StageModuleLibrary>());
    }

    const Engine::Guid m_stage = *Engine::Guid::Parse("6f1d3a9c-52e8-47b0-a4c7-d81e95b3f260");
};

TEST_F(StageNamedInstanceTest, OwnsWhatItMakesAndReleasesItOnce)
{
    StageNamedInstance stage(m_stage, "scans");
    // The identifier starts with 6f1d3a9c, whose lowest byte comes first in memory: 0x9c = 9 * 16
    // + 12 = 156.
    EXPECT_EQ(s_calls, "new:156:scans;") << "the stage's first byte and the name";
    const std::array<uint8_t, 16> memoryOrder{0x9c, 0x3a, 0x1d, 0x6f, 0xe8, 0x52, 0xb0, 0x47,
                                              0xa4, 0xc7, 0xd8, 0x1e, 0x95, 0xb3, 0xf2, 0x60};
    EXPECT_EQ(s_stage, memoryOrder) << "the identifier in GUID memory order, first three fields little-endian";
    EXPECT_NE(getCPtr(&stage), nullptr);
    stage.Dispose();
    stage.Dispose();
    EXPECT_EQ(s_calls, "new:156:scans;delete:stage;");
    EXPECT_EQ(getCPtr(&stage), nullptr);
    EXPECT_EQ(getCPtr(nullptr), nullptr);
}

TEST_F(StageNamedInstanceTest, AnErrorReportedInsideTheEntryIsThrownOnItsReturnAndLeaksNothing)
{
    try {
        StageNamedInstance stage(m_stage, "");
        ADD_FAILURE() << "an empty name is refused";
    } catch (const Native::UploadLibraryError& error) {
        // The kind follows from which callback was used: the second of the three argument
        // callbacks stands for ArgumentNull.
        EXPECT_EQ(error.Kind(), ErrorKind::ArgumentNull);
        EXPECT_STREQ(error.what(), "A stage instance needs a name");
        EXPECT_EQ(error.Parameter(), "name");
    }
    EXPECT_EQ(s_calls, "new:156:;delete:stage;") << "what the library handed back is released";
    // Throwing must also take the noted error away, or a later call into the module could raise it
    // again.
    EXPECT_FALSE(Native::Pending(Native::Module::QemStage));
}

} // namespace
} // namespace Drovan
