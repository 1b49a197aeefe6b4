/*
 * Runs the client's asset delivery against a sandbox server for the tests built on it. Bundles and
 * delivery settings are first gathered in memory; Launch then packs and publishes them, installs
 * the bindings, connects and signs in. After that, Enter and Download take the client through its
 * game states, and Finish runs frames until a task ends. Files added after Launch reach the server
 * only through another Publish.
 */
#pragma once

#include "assets/AssetDeliveryInstaller.h"
#include "assets/api/bundles/AssetBundle.h"
#include "assets/bundles/AssetBundleManager.h"
#include "assets/contexts/AssetContextInstaller.h"
#include "assets/delivery/VXAssetBundleService.h"
#include "core/api/localization/ILocalizationManager.h"
#include "engine/content/bundles/BundlePacker.h"
#include "sandbox/server/assets/BundleShelf.h"
#include "signals/UISignals.h"
#include "tests/support/FixedFTUEState.h"
#include "tests/support/RPCTest.h"

namespace Tavro {

/// Keeps what the digest service tells it about string bundles.
struct RecordingLocalization final : ILocalizationManager {
    Protos::Asset::Platform StringBundlePlatform() const override { return Protos::Asset::Platform::PLATFORM_ALL; }
    const std::string& StringBundleAppVersion() const override { return version; }
    bool InitialLoadComplete() const override { return true; }
    void SetLanguage(Language) override {}
    // Nothing is downloaded. The names are kept, and from then on HasCachedBundle reports these
    // bundles as present.
    void DownloadStringBundles(std::span<const AssetUrlProto> urls) override
    {
        for (const AssetUrlProto& url : urls)
            held.insert(url.AssetName);
    }
    void RetryFailedDownloads() override {}
    std::string Translate(const std::string& id, const std::vector<std::string>&) const override { return id; }
    bool TryTranslate(const std::string&, std::string&) const override { return false; }
    // Ignores the version, so a bundle once held counts as cached in whatever version is asked
    // for.
    bool HasCachedBundle(const std::string& name, std::string_view) const override { return held.contains(name); }
    void OnCacheValidated() override { ++validations; }

    std::string version = "0.0.0";
    BundleNameSet held;
    int validations = 0;
};

/// All of asset delivery, as the root template has it, against the sandbox's server. Add bundles, then Launch.
class AssetTest : public RPCTest {
protected:
    /// A bundle with the sprite "Icon" and the template "Prop", which refers to each dependency.
    void AddBundle(const std::string& name, const BundleNames& dependencies = {})
    {
        // Replaces a bundle of this name along with its files, so call it before adding further
        // files to that bundle.
        m_bundles[name] = {.name = name};
        AddFile(name, "Icon.json", R"({"$type": "Sprite"})");
        std::string images;
        // For a dependency "a" this adds a child "a" whose image shows "@a/Icon". With no
        // dependencies, the template is left with an empty set of children.
        for (const std::string& other : dependencies)
            images += fmt::format(R"({}"{}": {{"Image": {{"sprite": "@{}/Icon"}}}})", images.empty() ? "" : ",", other,
                                  other);
        AddFile(name, "Prop.json", fmt::format(R"({{"children": {{{}}}}})", images));
    }

    void AddFile(const std::string& bundle, std::string name, std::string_view text)
    {
        // The name is set here too, so a bundle can be started by its first file, without the
        // standard Icon and Prop.
        m_bundles[bundle].name = bundle;
        m_bundles[bundle].files.push_back({std::move(name), ToBytes(text)});
    }

    void Configure(std::string_view bundle, std::string_view wave, std::string_view loading = "ByContext",
                   int priority = 0)
    {
        // Only gathers the entry. Launch writes the list into the installer's config, so call this
        // before it.
        m_configs.push_back(
            fmt::format(R"({{"AssetBundleName": "{}", "m_deliveryMode": "{}", "m_loadingMode": "{}", "Priority": {}}})",
                        bundle, wave, loading, priority));
    }

    /// An archive authored with these fields, and injected.
    template <class T>
    static Ref<T> Author(std::string_view fields)
    {
        // The fields are the inside of a JSON object without its braces, and at least one is
        // needed, since a comma precedes them.
        const Ref<T> archive = Content::Parse<T>(fmt::format(R"({{"$type": "{}", {}}})", TypeOf<T>().Name(), fields));
        GetContainer().Inject(*archive);
        return archive;
    }

    void Pack(const Files::Path& folder) { BundlePacker::Write(folder, "android", m_bundles.Values()); }

    void Publish()
    {
        // Packs every bundle gathered so far, so a later call offers the server the additions as
        // well.
        Pack(Folder() / "shelf");
        Sandbox::BundleShelf::Stock(GetServer(), Folder() / "shelf");
    }

    /// Starts the client and signs in.
    void Launch()
    {
        Publish();
        InstallRPC();
        // The empty preparation keeps the new objects from being injected right away: what they
        // need is bound only by the installers below. The bundle manager is queued for injection
        // after that.
        const Placement uninjected{.preparation = [](std::span<const Ref<SceneObject>>) {}};
        const auto root = Instantiate(Content::Parse(fmt::format(R"({{"from": "@builtin/assets/AssetDelivery",
            "AssetDeliveryInstaller": {{"m_assetBundleDeliveryConfig": {{"m_configs": [{}]}}}}}})",
                                                                 fmt::join(m_configs, ","))),
                                      uninjected);
        Container& container = GetContainer();
        for (const Ref<IInstaller>& installer : root->GetComponents<IInstaller>())
            installer->InstallBindings(container);
        container.QueueForInjection(root->GetComponent<AssetBundleManager>());
        container.Bind<FixedFTUEState>().WithInterfaces();
        container.Bind<RecordingLocalization>().WithInterfaces();
        container.Bind<VXAssetBundleService>().WithInterfaces().Eager();
        DeclareSignals<AuthDidSucceedSignal, GameStateWillChangeSignal>(container);
        InstallFeatures(container);
        Connect();
        // Toasts() reads through this pointer, so it may be called only after Launch.
        m_toasts = &Record<ShowUIToastSignal>();
        // Set directly, without a signal, so that the first Enter reports Authentication as the
        // previous state.
        m_state = GameState::Authentication;
        Bus().Fire<AuthDidSucceedSignal>();
    }

    /// What a fixture binds over asset delivery, before the container starts.
    virtual void InstallFeatures(Container&) {}

    /// Ends the client wherever it is, and forgets what it has fetched so far.
    void Kill()
    {
        RestartEngine();
        GetContainer().Install<SignalBusInstaller>();
        // The result is dropped: the call only moves the count past the requests made so far.
        Fetched();
    }

    void Enter(GameState state)
    {
        // The exchange stores the new state and yields the old one, so both fields are right in a
        // single step.
        Bus().Fire(GameStateWillChangeSignal{.CurrentState = state, .PreviousState = std::exchange(m_state, state)});
    }

    /// Enters the state, and runs the pass that it starts to its end.
    void Download(GameState state = GameState::DownloadingBaseAssets)
    {
        Enter(state);
        ASSERT_TRUE(RunUntil([] { return !Bundles().IsDownloading(); }));
    }

    /// The bundles that were asked of the server since the last call.
    BundleNames Fetched()
    {
        // The server returns its whole history of requests, so m_fetchedCount marks how much of it
        // has been reported. The path prefix is cut off to leave the bundle's name.
        const auto paths = GetServer().RequestedPaths(Sandbox::BundleShelf::PATH);
        BundleNames names;
        for (; m_fetchedCount < paths.size(); ++m_fetchedCount)
            names.push_back(paths[m_fetchedCount].substr(Sandbox::BundleShelf::PATH.size()));
        return names;
    }

    template <class T>
    T Finish(const Task<T>& task)
    {
        // ASSERT_TRUE cannot be used in a function that returns a value, so a task that never ends
        // is reported and the test goes on.
        EXPECT_TRUE(RunUntil([&] { return !task.IsRunning(); }));
        return task.Result();
    }

    static IAssetBundleManager& Bundles() { return *Resolve<IAssetBundleManager>(); }
    static std::string PathOf(std::string_view bundle)
    {
        return fmt::format("{}{}", Sandbox::BundleShelf::PATH, bundle);
    }
    const std::vector<ShowUIToastSignal>& Toasts() const { return *m_toasts; }

    static void Damage(std::string_view bundle)
    {
        // Overwrites each cached file of the bundle, so the files are still there but no longer
        // hold what was downloaded.
        for (const Files::Path& file : Files::List(BundleCache::Current().Folder() / bundle))
            Files::WriteText(file, "damaged");
    }

private:
    OrderedMap<std::string, BundleFile> m_bundles;
    std::vector<std::string> m_configs;
    std::vector<ShowUIToastSignal>* m_toasts = nullptr;
    GameState m_state{};
    size_t m_fetchedCount = 0;
};

} // namespace Tavro
