/*
 * Puts an AssetBundleDependencyGraph through bundles that arrive, leave and return in different
 * orders. The fixture opens the four bundles of its manifest up front and shares one empty graph
 * between the steps of a test, so each check depends on the adds and removals before it. The graph
 * links only bundles that were handed to it, while the manifest tells it which names exist and
 * what they need. Queries about missing dependencies are followed through the log as well as
 * through their answers.
 */
#include "assets/api/bundles/AssetBundle.h"
#include "assets/api/bundles/AssetBundleDependencyGraph.h"
#include "tests/support/EngineTest.h"

namespace Tavro {
namespace {

using testing::ElementsAre;

/// "a" needs "b"; "c" and "d" need each other.
class DependencyGraph : public EngineTest {
protected:
    DependencyGraph()
    {
        for (const std::string& name : m_manifest.BundleNames())
            bundles[name] = Open(name);
    }

    std::shared_ptr<AssetBundle> Open(const std::string& name) const
    {
        return std::make_shared<AssetBundle>(BundleArchive::Open({.name = name}), m_manifest);
    }

    // Declared before the graph, which keeps a Ref to it: members are built in this order and
    // destroyed in reverse, so the manifest outlives the graph.
    BundleManifest m_manifest{{{.name = "a", .dependencies = {"b"}},
                               {.name = "b"},
                               {.name = "c", .dependencies = {"d"}},
                               {.name = "d", .dependencies = {"c"}}}};
    AssetBundleDependencyGraph graph{Ref(&m_manifest)};
    std::map<std::string, std::shared_ptr<AssetBundle>> bundles;
};

TEST_F(DependencyGraph, LinksBundlesInEitherOrderAndAgainAfterARemoval)
{
    for (const bool isDependencyFirst : {true, false}) {
        // A fresh graph for each order, so the second pass cannot pass on links left by the first.
        AssetBundleDependencyGraph links{Ref(&m_manifest)};
        links.AddBundle(bundles[isDependencyFirst ? "b" : "a"]);
        links.AddBundle(bundles[isDependencyFirst ? "a" : "b"]);
        EXPECT_TRUE(links.HasLoadedDependents("b")) << isDependencyFirst;
        EXPECT_FALSE(links.HasLoadedDependents("a")) << isDependencyFirst;
        EXPECT_TRUE(links.HasResolvedAllDependencies("a")) << isDependencyFirst;
    }

    graph.AddBundle(bundles["a"]);
    EXPECT_FALSE(graph.HasLoadedDependents("b")) << "It is not open";
    EXPECT_FALSE(graph.HasResolvedAllDependencies("a"));
    // The loop above also added "a" before "b", yet one message is counted: the query logs it, not
    // the adding.
    EXPECT_EQ(TakeLog(LogLevel::Info, "Missing dependencies for <color=orange>a</color>: (Click to see all)\n"
                                      "<color=orange>b</color>"),
              1);
    graph.AddBundle(bundles["b"]);
    graph.RemoveBundle("b");
    EXPECT_FALSE(graph.HasResolvedAllDependencies("a"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Missing dependencies"), 1);
    // Only "b" comes back. "a" was never added again, so the graph has to link the returning
    // bundle to a dependent that it already holds.
    graph.AddBundle(bundles["b"]);
    EXPECT_TRUE(graph.HasResolvedAllDependencies("a"));
    EXPECT_TRUE(graph.HasLoadedDependents("b"));
    graph.RemoveBundle("a");
    EXPECT_FALSE(graph.HasLoadedDependents("b"));
    EXPECT_TRUE(graph.HasResolvedAllDependencies("b"));
    EXPECT_EQ(TakeLog(LogLevel::Info, "Missing dependencies"), 0);

    graph.RemoveBundle("unknown");
    EXPECT_FALSE(graph.HasResolvedAllDependencies("unknown"));
    EXPECT_FALSE(graph.TryGetBundle("unknown"));
    // Only "b" is loaded here, so the four names come from the manifest; a graph without one has
    // none.
    EXPECT_THAT(graph.AllAssetBundleNames(), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(AssetBundleDependencyGraph().AllAssetBundleNames(), testing::IsEmpty());
}

TEST_F(DependencyGraph, TakesABundleOnceAndKeepsACycleUntilOneOfItGoes)
{
    graph.AddBundle(bundles["b"]);
    graph.AddBundle(bundles["b"]);
    // The same object may be added twice, but a second object under a loaded name throws and
    // leaves the first in place.
    EXPECT_THROW(graph.AddBundle(Open("b")), InvalidOperationError);
    EXPECT_EQ(graph.TryGetBundle("b"), bundles["b"]);
    EXPECT_THAT(graph.LoadedAssetBundleNames(), ElementsAre("b"));

    graph.AddBundle(bundles["c"]);
    graph.AddBundle(bundles["d"]);
    EXPECT_TRUE(graph.HasLoadedDependents("c"));
    EXPECT_TRUE(graph.HasLoadedDependents("d"));
    graph.RemoveBundle("d");
    // "c" is still loaded; it lost its only dependent with "d".
    EXPECT_FALSE(graph.HasLoadedDependents("c"));
    EXPECT_THAT(graph.LoadedAssetBundleNames(), ElementsAre("b", "c"));
}

} // namespace
} // namespace Tavro
