#include "core/scenes/SceneManager.h"
#include "assets/bundles/AssetBundle.h"
#include "assets/bundles/IAssetBundleManager.h"
#include "assets/contexts/IAssetContextManager.h"
#include "engine/content/Content.h"
#include "signals/SceneSignals.h"
#include "signals/UISignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {

namespace {

using testing::ElementsAre;

/// Holds the named bundles as open from the start, and opens none.
struct OpenBundles final : IAssetBundleManager, IAssetContextManager {
    bool HasDownloadedInitialRequiredBundles() const override { return true; }
    bool HasDownloadedAllRequiredBundles() const override { return true; }
    bool IsDownloading() const override { return false; }
    bool HasLoadedInitialRequiredBundles() const override { return true; }
    BundleNames LoadedAssetBundleNames() const override { return open; }
    std::vector<std::shared_ptr<AssetBundle>> LoadedAssetBundles() const override { return {}; }
    BundleNames AvailableAssetBundles() const override { return open; }
    bool IsAssetBundleAvailable(const std::string& name) const override { return IsAssetBundleLoaded(name); }
    bool IsAssetBundleLoaded(const std::string& name) const override
    {
        return std::ranges::find(open, name) != open.end();
    }
    std::optional<std::string> TryGetAssetBundleNameFromShortName(std::string_view) const override { return {}; }
    Task<std::shared_ptr<AssetBundle>> LoadAssetBundleAsync(std::string, LoadedAssetBundleHandler) override
    {
        return {};
    }
    void UnloadAssetBundle(const std::string&, UnloadedAssetBundleHandler, bool, const BundleNameSet&) override {}
    Task<> UnloadUnusedAssetsFromMemoryAsync(bool) override { return {}; }
    Ref<Object> TryLoadAsset(const std::string&, std::string_view, const Type&) override { return {}; }
    Task<Ref<Object>> TryLoadAssetAsync(std::string, std::string, const Type&) override { return {}; }
    std::optional<AssetList<>> TryLoadAssetsWithSubAssets(const std::string&, std::string_view, const Type&) override
    {
        return {};
    }
    Task<AssetList<>> LoadAssetsWithSubAssetsAsync(std::string, std::string, const Type&) override { return {}; }

    std::vector<Ref<IAssetContext>> ActivatedContexts() const override { return {}; }
    std::vector<Ref<IAssetContext>> SubscribedContexts() const override { return {}; }
    void Subscribe(IAssetContext&) override {}
    void Unsubscribe(IAssetContext&) override {}
    void RequestBundleWithinContext(const std::string&, LoadedAssetBundleHandler onComplete) override
    {
        onComplete(nullptr);
    }
    void RequestUnloadBundleWithinContext(const std::string&, UnloadedAssetBundleHandler, bool,
                                          const BundleNames&) override
    {
    }

    BundleNames open{"scenes/boot-scene", "scenes/map-scene", "scenes/fight-scene"};
};

class SceneManagerTest : public SignalTest {
protected:
    SceneManagerTest()
    {
        Content::AddFile("settings.json", R"({"scenes": ["s/Boot", "s/Map", "s/Fight"]})");
        Content::AddFile("s/Boot.scene.json", R"({"Splash": {}})");
        Content::AddFile("s/Map.scene.json", R"({"Ground": {}})");
        Content::AddFile("s/Fight.scene.json", R"({"Arena": {}})");
        Scenes::Load("Boot");

        Declare<SceneDidStartLoadingSignal, SceneDidFinishLoadingSignal, MainSceneDidChangeSignal>();
        GetContainer().Bind<OpenBundles>().WithInterfaces();
        m_failures = &Record<SceneDidFailLoadingSignal>();
        m_toasts = &Record<ShowUIToastSignal>();
        m_progress = &Record<SceneDidUpdateLoadingSignal>();
        m_additive = &Record<AdditiveSceneDidChangeSignal>();
        m_manager = Instantiate(Content::Parse<SceneManager>(R"({"SceneManager": {"m_scenes": [
            {"Path": "Boot", "ID": "Authentication"}, {"Path": "Map", "ID": "Map"},
            {"Path": "Fight", "ID": "Combat"}, {"Path": "Siege", "ID": "CombatSiege"}]}})"));
        Scenes::KeepAcrossLoads(m_manager->GetSceneObject());
        m_manager->Initialize();
    }

    /// The additive scenes, as the last signal about them has them.
    std::vector<SceneID> Additive() const
    {
        std::vector<SceneID> ids;
        if (!m_additive->empty()) {
            for (const auto& scene : *m_additive->back().AdditiveScenes)
                ids.push_back(scene->ID);
        }
        return ids;
    }

    Ref<SceneManager> m_manager;
    std::vector<SceneDidFailLoadingSignal>* m_failures = nullptr;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    std::vector<SceneDidUpdateLoadingSignal>* m_progress = nullptr;
    std::vector<AdditiveSceneDidChangeSignal>* m_additive = nullptr;
};

TEST_F(SceneManagerTest, ABuiltInSceneLoadsByIndexAndEndsAtFullProgress)
{
    EXPECT_EQ(m_manager->StartupScene()->ID, SceneID::Authentication);
    EXPECT_EQ(m_manager->GetScene(SceneID::Map)->BuildIndex, 1);
    EXPECT_FALSE(m_manager->GetScene(SceneID::CombatSiege)->BuildIndex);

    m_manager->ChangeScene(SceneID::Map);
    ASSERT_TRUE(m_manager->IsChangingScenes());
    m_manager->ChangeScene(SceneID::Combat);
    ASSERT_TRUE(RunUntil([&] { return !m_manager->IsChangingScenes(); }));

    EXPECT_EQ(Scenes::Active().Name(), "Map");
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Map));
    EXPECT_EQ(m_manager->PreviousMainScene()->ID, SceneID::Authentication);
    EXPECT_TRUE(m_manager->CurrentSceneHasTag(SceneTag{}));
    EXPECT_FALSE(m_manager->IsSceneActive(SceneID::Combat));
    ASSERT_FALSE(m_progress->empty());
    EXPECT_EQ(m_progress->back().Progress, 1.f);
    EXPECT_TRUE(std::ranges::all_of(*m_progress, [](const auto& step) { return step.Scene == SceneID::Map; }));
}

TEST_F(SceneManagerTest, AnAdditiveSceneIsListedWhileItIsLoaded)
{
    m_manager->LoadAdditiveScene(SceneID::Combat);
    ASSERT_TRUE(RunUntil([&] { return m_manager->IsSceneActive(SceneID::Combat); }));
    RunFrames();
    EXPECT_THAT(Additive(), ElementsAre(SceneID::Combat));
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Authentication));

    m_manager->UnloadAdditiveScene(SceneID::Combat);
    ASSERT_TRUE(RunUntil([&] { return Additive().empty(); }));
    EXPECT_FALSE(m_manager->IsSceneActive(SceneID::Combat));
}

TEST_F(SceneManagerTest, AFailedLoadShowsAToastAndChangesNoScene)
{
    Resolve<OpenBundles>()->open.pop_back();
    m_manager->LoadAdditiveScene(SceneID::Combat);
    m_manager->ChangeScene(SceneID::CombatSiege);
    ASSERT_TRUE(RunUntil([&] { return m_failures->size() == 2; }));
    RunFrames();

    EXPECT_FALSE(m_manager->IsChangingScenes());
    EXPECT_TRUE(m_manager->CurrentSceneIs(SceneID::Authentication));
    EXPECT_TRUE(m_additive->empty());
    ASSERT_EQ(m_toasts->size(), 2u);
    EXPECT_EQ(m_toasts->at(0).Message, "Failed to load scene `Combat`");
    EXPECT_EQ(m_toasts->at(1).Message, "Failed to load scene `CombatSiege`");
    EXPECT_EQ(m_toasts->at(1).Type, UIToastType::Error);
    EXPECT_FALSE(m_toasts->at(1).ShowDuringFTUE);
}

} // namespace
} // namespace Tavro
