#include "engine/content/Content.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "tests/support/EngineTest.h"

namespace Sandbox {
namespace {

using AuthoredContentThreads = EngineTest;

TEST_F(AuthoredContentThreads, EveryTemplateAndAssetLoads)
{
    World world(GetRuntime(), Folder());
    std::vector<Ref<ContentSource>> sources{Content::BuiltIn()};
    std::ranges::copy(Authored::OpenAllBundles(), std::back_inserter(sources));
    EXPECT_GT(sources.size(), 1u);
    EXPECT_TRUE(Content::Settings().rootFor);
    for (const Ref<ContentSource>& source : sources) {
        for (const std::string& name : source->AssetNames())
            EXPECT_NO_THROW(source->Load<Object>(name));
    }
    StopEngine();
}

} // namespace
} // namespace Sandbox
