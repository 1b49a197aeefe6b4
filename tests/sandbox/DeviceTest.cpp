/*
 * Runs the device that stands in for a phone under the engine: its stored preferences, drafts,
 * permission dialogs, location, video, web page text and Java calls. Most tests act on the
 * engine's ports or on the device itself, let simulated seconds pass, and read the result. Those
 * about storage also restart the engine and the device over the same folder, so only what was
 * written to disk can still be there. Damage is made by writing files by hand between two
 * restarts.
 */
#include "sandbox/device/Device.h"
#include "sandbox/device/social/WebViews.h"
#include "sandbox/server/Server.h"

#include "engine/base/Files.h"
#include "engine/ports/Folders.h"
#include "engine/ports/HostSettings.h"
#include "engine/ports/Preferences.h"
#include "engine/ports/VideoPlayer.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/EngineTest.h"

namespace Sandbox {
namespace {

using testing::ElementsAre;

class DeviceTest : public EngineTest {
protected:
    // The engine restarts first, because the new device is built on the runtime that it gives. The
    // folder stays the same, so this acts as closing and reopening the app. If the device's
    // constructor throws, m_device is left empty, and a later call can fill it again.
    void Restart()
    {
        RestartEngine();
        m_device.emplace(GetRuntime(), Folder());
    }

    std::optional<Device> m_device{std::in_place, GetRuntime(), Folder()};
};

TEST_F(DeviceTest, PreferencesLastAndADamagedOrUnreadableFileIsSetAside)
{
    Preferences::SetInt("count", -3);
    Preferences::SetFloat("volume", 0.1f);
    Preferences::SetString("name", "Zoë");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    // The key holds a string, so asking for a number gives the fallback, 7, and not a failure.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);

    // Text cut off in the middle of a key, as a write that was interrupted would leave it. Its
    // content must survive under the other name.
    Files::WriteText(Folders::Persistent() / Preferences::FILE_NAME, "{\"cou");
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(Files::ReadText(Folders::Persistent() / "preferences.json.damaged"), "{\"cou");

    const Files::Path file = Folders::Persistent() / Preferences::FILE_NAME;
    Files::Remove(file);
    // A folder under the file's name cannot be read as a file. It has to be moved aside, or the
    // save below would have nowhere to write.
    std::filesystem::create_directory(file);
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
    Preferences::SetInt("count", 4);
    EXPECT_TRUE(Preferences::Save());
    EXPECT_TRUE(Files::IsFolder(Folders::Persistent() / "preferences.json.unreadable"));
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), 4);
}

TEST_F(DeviceTest, ADamagedFileOfTheSandboxIsNamedInPlainText)
{
    // Writes the text, opens the file and expects a FormatError that names its path. The message
    // must hold only printable ASCII, from space to tilde, so raw bytes of the damaged file may
    // not be copied into it. Opening without an error is recorded as a failure, and an error of
    // another type leaves the lambda and fails the test.
    const auto expectNamed = [&](const Files::Path& file, std::string_view text, const std::function<void()>& open) {
        Files::WriteText(file, text);
        try {
            open();
            ADD_FAILURE() << file << " holding " << text;
        } catch (const FormatError& error) {
            const std::string_view message = error.what();
            EXPECT_THAT(message, testing::HasSubstr(file.string()));
            EXPECT_TRUE(std::ranges::all_of(message, [](char c) { return c >= ' ' && c <= '~'; })) << message;
        }
    };
    // Bytes that are no JSON at all, and JSON of another kind than the object of values the file holds.
    for (const std::string_view text : {"\x89PNG\r\n\x1A\n", "[{\"accounts\": []}]", "\"device\"", "7"}) {
        expectNamed(Folder() / "device.json", text, [&] { Restart(); });
        expectNamed(Folder() / "server" / "shared.json", text, [&] { const Server server(Folder() / "server"); });
    }
}

TEST_F(DeviceTest, ADraftThatAKillLeftInTheRootIsGoneAtTheNextStart)
{
    const Files::Path dead = Folder() / ".2147483647-3.tmp"; // Above the largest process id there can be.
    // A draft's name begins with the id of the process that wrote it. This one carries the running
    // process's id, so it may still be in use and has to be kept.
    const Files::Path own = Folder() / fmt::format(".{}-7.tmp", getpid());
    Files::AppendText(dead, "{\"half");
    Files::AppendText(own, "{\"half");
    Restart();
    EXPECT_FALSE(Files::Exists(dead));
    EXPECT_TRUE(Files::Exists(own));
}

TEST_F(DeviceTest, StorageThatCannotBeWrittenIsSaidOnceAndPlayGoesOn)
{
    EXPECT_FALSE(m_device->StorageProblem());
    Files::RemoveAll(Folder() / "cache");
    // A plain file in the folder's place makes the folder impossible to create, so the device has
    // to start without its storage.
    Files::WriteText(Folder() / "cache", "a file where the folder should be");
    Restart();
    ASSERT_TRUE(m_device->StorageProblem());
    EXPECT_THAT(*m_device->StorageProblem(), testing::HasSubstr((Folder() / "cache").string()));
    // Exactly one warning is expected for the whole start, not one for each thing that could not
    // be saved.
    EXPECT_EQ(TakeLog(LogLevel::Warning, "nothing will be saved"), 1);
    Preferences::SetInt("count", 1);
    EXPECT_EQ(Preferences::GetInt("count"), 1);
}

TEST_F(DeviceTest, WhatTheHostLacksIsNamed)
{
    HostSettings::Set("host", "${port}");
    // A value is put in as it stands and not expanded again, so "${host}" becomes "${port}" and
    // stays that way. A placeholder without its closing brace is kept as text.
    EXPECT_EQ(HostSettings::Expand("a/${host}/${open"), "a/${port}/${open");
    EXPECT_THAT([] { HostSettings::Expand("${port}"); },
                testing::ThrowsMessage<KeyNotFoundError>(testing::HasSubstr("port")));
    // Json is a class that no port is registered for, and the error has to name it.
    EXPECT_THAT([] { Ports::Get<Json>(); }, testing::ThrowsMessage<NotSupportedError>(testing::HasSubstr("Json")));
}

TEST_F(DeviceTest, PermissionDialogsTakeTheFocusOneAtATime)
{
    std::vector<bool> focus;
    Application::FocusChanged() += Unowned([&](bool hasFocus) { focus.push_back(hasFocus); });
    // An answer of None leaves the first dialog open. The second request then waits, and the focus
    // is lost just once.
    m_device->Permissions().SetAnswer("first", DevicePermissions::Answer::None);
    Ports::Get<IPermissions>().Request("first");
    Ports::Get<IPermissions>().Request("second");
    RunSeconds(1);
    EXPECT_THAT(focus, ElementsAre(false));

    m_device->Permissions().SetAnswer("first", DevicePermissions::Answer::Deny);
    RunSeconds(1);
    // Denying closes the first dialog and gives the focus back, then the second dialog takes it
    // and returns it. The second has no answer set and ends up granted. Both results are read
    // again after a restart.
    EXPECT_THAT(focus, ElementsAre(false, true, false, true));
    Restart();
    EXPECT_FALSE(Ports::Get<IPermissions>().IsGranted("first"));
    EXPECT_TRUE(Ports::Get<IPermissions>().IsGranted("second"));
}

TEST_F(DeviceTest, AWalkTurnsTheCompassAndArrives)
{
    Ports::Get<ILocationService>().Start();
    Ports::Get<ICompass>().SetEnabled(true);
    const double west = DeviceLocation::Home().Longitude - 0.001;
    const Task<> walk = m_device->Location().WalkTo(DeviceLocation::Home().Latitude, west, 10);
    // The walk is still under way after 7 seconds and over by 9. The position is then compared
    // exactly, so the last step has to land on the target and not merely near it. Due west is 270
    // degrees, clockwise from north.
    RunSeconds(7);
    EXPECT_TRUE(walk.IsRunning());
    RunSeconds(2);
    EXPECT_EQ(Ports::Get<ILocationService>().LastFix()->longitude, west);
    EXPECT_FLOAT_EQ(Ports::Get<ICompass>().TrueHeading(), 270);
}

TEST_F(DeviceTest, AVideoEndsOnceAfterItsLengthWhateverTheTimeScale)
{
    const Ref<VideoPlayer> player = SceneObject::Create("Video")->AddComponent<VideoPlayer>();
    int ends = 0;
    player->LoopPointReached += Unowned([&](VideoPlayer&) { ++ends; });
    player->SetClip("intro", 2);
    // A scale of 0 stops scaled time, so the clip can end only if its 2 seconds are counted in
    // unscaled time. It still plays at 1.9 seconds, and by 4.9 it has ended once, though twice its
    // length has passed.
    Time::SetScale(0);
    player->Play();
    RunSeconds(1.9);
    EXPECT_TRUE(player->IsPlaying());
    RunSeconds(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST(WebPageTextTest, APageReadsAsItsTitleAndItsBodysTextBlocks)
{
    const WebPageText page =
        WebPageText::Read("<!DOCTYPE html><html><head><title> Our  page </title><style>p { color: red }</style></head>"
                          "<body><H1 class=\"top\">News &amp; views</H1><script>run()</script>"
                          "<p>Line one,\n   &lt;b&gt;bold&lt;/b&gt; as typed</p><br/><p>  </p>Tail</body></html>");
    EXPECT_EQ(page.title, "Our page");
    ASSERT_EQ(page.blocks.size(), 3u);
    // Entities are decoded after the tags are read, so an escaped tag stays as text instead of
    // becoming markup. Runs of white space shrink to one space, scripts and styles give nothing,
    // and a paragraph of spaces gives no block. Text outside any element, such as "Tail", is a
    // block of its own.
    EXPECT_EQ(page.blocks[0].text, "News & views");
    EXPECT_TRUE(page.blocks[0].isHeading);
    EXPECT_EQ(page.blocks[1].text, "Line one, <b>bold</b> as typed");
    EXPECT_FALSE(page.blocks[1].isHeading);
    EXPECT_EQ(page.blocks[2].text, "Tail");
    EXPECT_TRUE(WebPageText::Read("").blocks.empty());
    EXPECT_EQ(WebPageText::Read("plain <unclosed").blocks.size(), 1u);
}

TEST_F(DeviceTest, JavaCallsGoBothWaysAndStopWithTheirOwner)
{
    // The class is defined by its constructor alone, which returns a proxy with a field and a
    // method. Its greet method calls back into the listener, so one call crosses the bridge in
    // both directions.
    m_device->Java()
        .Define("test.Greeter")
        .Method(
            JavaObject::CONSTRUCTOR, Unowned([](std::string greeting) {
                const auto greet = [greeting](JavaObject listener, std::vector<std::string> names) {
                    return listener.Call<int>("hear", greeting + names.at(1), std::optional<std::string>());
                };
                return JavaProxy("test.Greeter").Field("greeting", greeting).Method("greet", Unowned(greet)).ToObject();
            }));
    Object owner;
    // Gives the length of the text only if the optional arrives empty, so the result also shows
    // that a null is passed through.
    const auto hear = [](const std::string& text, std::optional<std::string> none) { return none ? 0 : text.size(); };
    const JavaObject listener = JavaProxy("test.Listener").Method("hear", &owner, hear).ToObject();
    const JavaObject greeter = JavaObject::New("test.Greeter", "Hi ");
    const std::vector<std::string> names{"Al", "Bea"};

    EXPECT_EQ(greeter.Get<std::string>("greeting"), "Hi ");
    // The greeting "Hi " joined with the second name, "Bea", has 6 characters.
    EXPECT_EQ(greeter.Call<int>("greet", listener, names), 6);
    owner.EndLifetime();
    // The listener's method was bound to the owner. Once the owner's lifetime has ended the method
    // no longer runs, and the call gives 0 instead of failing.
    EXPECT_EQ(greeter.Call<int>("greet", listener, names), 0);

    EXPECT_THROW(JavaObject::Class("test.Missing"), JavaError);
    // One argument too few, and on the next line one of the wrong type, are both errors.
    EXPECT_THROW(greeter.Call("greet", listener), JavaError);
    EXPECT_THROW(greeter.Call("greet", listener, 1), JavaError);
}

} // namespace
} // namespace Sandbox
