/*
 * Checks how game options pass between memory and a JSON file: written on pause and quit, read at
 * launch, completed from defaults or set aside when damaged. Launch makes a fresh component, so
 * calling it again within a test shows what the file holds. The last test covers the build info
 * text instead.
 */
#include "core/options/GameOptions.h"
#include "core/options/BuildInfo.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "sandbox/device/Device.h"
#include "tests/support/EngineTest.h"

namespace Tavro {

namespace {

class GameOptionsTest : public EngineTest {
protected:
    static Ref<GameOptions> Launch()
    {
        return Instantiate(Content::Parse<GameOptions>(
            R"({"GameOptions": {"m_defaultOptions": {"FTUEEnabled": true, "UseHaptic": true, "MusicVolume": 0.5}}})"));
    }

    Sandbox::Device m_device{GetRuntime(), Folder()};
    const Files::Path m_file = GameOptions::PersistentDataPath();
};

TEST_F(GameOptionsTest, ChangesAreSavedOnPauseAndQuit)
{
    const auto options = Launch();
    options->CurrentOptions().SFXVolume = 0.25f;
    GetRuntime().SetPaused(true);
    EXPECT_EQ(Launch()->CurrentOptions().SFXVolume, 0.25f);
    EXPECT_THAT(Files::ReadText(m_file), testing::HasSubstr(R"("FollowerCameraOffset":{"x":)"));

    // With the file gone, resuming must not write it, so its return after the stop is due to
    // quitting.
    Files::Remove(m_file);
    GetRuntime().SetPaused(false);
    EXPECT_FALSE(Files::Exists(m_file));
    StopEngine();
    EXPECT_TRUE(Files::Exists(m_file));
}

// UseHaptic is lacking and takes its default of true, whereas FTUEEnabled becomes false although
// its default is true. Unknown names are ignored.
TEST_F(GameOptionsTest, WhatAFileLacksIsTheDefaultExceptForSomeSwitches)
{
    Files::WriteText(m_file, R"({"ChosenLanguage": 4, "Unknown": 1})");
    const GameOptions::Options& options = Launch()->CurrentOptions();
    EXPECT_EQ(options.ChosenLanguage, 4);
    EXPECT_TRUE(options.UseHaptic);
    EXPECT_FALSE(options.FTUEEnabled);

    // A file holding null counts as no options at all, so here FTUEEnabled does take its default.
    Files::WriteText(m_file, "null");
    EXPECT_TRUE(Launch()->CurrentOptions().FTUEEnabled);
}

TEST_F(GameOptionsTest, ADamagedFileIsSetAsideAndGivesTheDefaults)
{
    // Cut off in the middle, a wrong type after a good value, and valid JSON that is no object.
    // The volume must be 0.5 and not 0.1, so nothing read before the fault is kept, and the
    // damaged text survives in some file of the folder.
    for (const char* damaged : {R"({"MusicVolume": 0.1, "Use)", R"({"MusicVolume": 0.1, "UseHaptic": []})", "7"}) {
        Files::WriteText(m_file, damaged);
        EXPECT_EQ(Launch()->CurrentOptions().MusicVolume, 0.5f);
        EXPECT_EQ(TakeErrors("GameOptions.json"), 1);
        EXPECT_THAT(Files::List(m_file.parent_path()), testing::Contains(testing::ResultOf(&Files::ReadText, damaged)));
    }
}

TEST_F(GameOptionsTest, TheAssetVersionJoinsTheBuildInfo)
{
    // The blank and the line break around the version must be trimmed away.
    Content::AddFile("assetVersion.txt", " RELEASE-7\n");
    BuildInfo info;
    info.Initialize();
    EXPECT_EQ(info.InfoText(), "Private Local Build\r\nAsset Version RELEASE-7");
    EXPECT_TRUE(info.IsReleaseBuild());
}

} // namespace

} // namespace Tavro
