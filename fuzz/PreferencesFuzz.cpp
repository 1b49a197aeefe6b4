#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/ports/Folders.h"
#include "engine/ports/Preferences.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TempFolder.h"

#include <cstdlib>

using namespace Engine;

namespace {

constexpr std::string_view NAME = "Zoë 🤖";

const std::filesystem::path& Folder()
{
    static const TempFolder folder;
    return folder.Path();
}

/// The keys that the file names, which the client would ask for, and a few that it may not hold.
std::vector<std::string> KeysOf(std::string_view text)
{
    std::vector<std::string> keys{"", "volume", "fuzzed"};
    try {
        const Json stored = Json::Parse(text);
        for (const auto& [key, value] : stored.IsObject() ? stored.AsObject() : Json::Members())
            keys.push_back(key);
    } catch (const FormatError&) {
    }
    return keys;
}

void Start()
{
    Ports::Provide<HostFolders>(std::make_shared<HostFolders>(Folder()));
}

} // namespace

// preferences.json as another run, a crash or a full disk left it: every value reads as itself or as the default,
// and what is set afterwards is there after a restart.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const LogSink quiet([](LogLevel, std::string_view) {});
    const std::string text(AsText({data, size}));
    Files::RemoveAll(Folder());
    Files::CreateFolder(Folder());
    Files::WriteText(Folder() / Preferences::FILE_NAME, text);
    {
        const Runtime runtime;
        Start();
        for (const std::string& key : KeysOf(text)) {
            Preferences::HasKey(key);
            Preferences::GetInt(key);
            Preferences::GetFloat(key);
            Preferences::GetString(key);
        }
        Preferences::SetString("fuzzed", NAME);
        Preferences::SetFloat("volume", 0.25f);
        if (!Preferences::Save())
            std::abort();
    }
    const Runtime runtime;
    Start();
    if (Preferences::GetString("fuzzed") != NAME || Preferences::GetFloat("volume") != 0.25f)
        std::abort();
    return 0;
}
