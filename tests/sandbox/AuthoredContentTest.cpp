#include "di/Context.h"
#include "engine/base/Files.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleFile.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace Sandbox {
namespace {

using Tavro::SignalBus;
using Tavro::SignalDeclaration;
using Tavro::SignalType;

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

/// The signals that the contexts declare, gathered as each context injects its objects.
std::set<const SignalType*>& DeclaredSignals()
{
    static std::set<const SignalType*> declared;
    return declared;
}

void NoteDeclaredSignals(Container& container)
{
    for (const SignalDeclaration& declaration :
         container.ResolveAll<SignalDeclaration>({.source = InjectSource::Local, .consumer = &TypeOf<SignalBus>()}))
        DeclaredSignals().insert(declaration.SignalType);
}

void NoteInjection(Container& container, Object&, const Type&)
{
    NoteDeclaredSignals(container);
}

/// A template's own contexts are made only when the game copies it: their installers are run on a container of
/// their own, which nothing resolves.
void NoteTemplateContexts(const Object& asset)
{
    const auto* object = dynamic_cast<const SceneObject*>(&asset);
    if (!object)
        return;
    for (const Ref<Di::ObjectContext>& context : object->GetComponentsInChildren<Di::ObjectContext>(true)) {
        Container container{Di::Contexts::Root()};
        for (const Ref<IInstaller>& installer : context->GetSceneObject().GetComponents<IInstaller>())
            installer->InstallBindings(container);
        NoteDeclaredSignals(container);
    }
}

/// The scenes that bundles bring, by their asset names.
std::vector<std::string> BundledScenes()
{
    std::vector<std::string> scenes;
    for (const auto& path : Files::ListRecursively(Authored::BundleFolder())) {
        for (const ContentFile& file : BundleFile::Decode(Files::Read(path)).files) {
            if (file.IsScene())
                scenes.emplace_back(file.AssetName());
        }
    }
    return scenes;
}

TEST_F(AuthoredContentThreads, EveryAuthoredSceneBuildsItsContainer)
{
    // Each scene is injected as it loads: a missing binding throws, and a listener of an undeclared signal is
    // logged as an error, which fails the test. Built-in scenes load in a new engine as the game starts them, with
    // the root context that they bring; a bundled scene joins the root, as it does once the sign-in scene is up.
    const std::vector<std::string> bundled = BundledScenes();
    EXPECT_THAT(bundled, testing::Contains("Map.scene"));
    World world(GetRuntime(), Folder());
    const auto load = [&](const std::string& name, bool joinsTheRoot) {
        SCOPED_TRACE(name);
        RestartEngine();
        world.Attach(GetRuntime());
        Container::ObjectInjected() -= &NoteInjection;
        Container::ObjectInjected() += &NoteInjection;
        const std::vector<Ref<BundleArchive>> bundles = Authored::OpenAllBundles();
        if (joinsTheRoot)
            Scenes::EnsureRoot();
        // A scene that the game loads over another finds that one's context.
        if (name == "GeodeInteraction.scene")
            EXPECT_NO_THROW(Scenes::Load("Map.scene"));
        EXPECT_NO_THROW(
            Scenes::Load(name, name == "GeodeInteraction.scene" ? SceneLoadMode::Additive : SceneLoadMode::Single));
        RunFrames(2);
        // Loaded with no moment chosen, the AR moment's scene says so and offers its controls alone.
        if (name == "ARMoment.scene")
            EXPECT_EQ(TakeErrors("No active ARMoment definition"), 1);
    };
    const std::vector<std::string> builtIn = Content::Settings().scenes; // A new engine mounts the content anew.
    for (const std::string& name : builtIn)
        load(name, false);
    for (const std::string& name : bundled)
        load(name, true);
    Container::ObjectInjected() -= &NoteInjection;
    RestartEngine();
    world.Attach(GetRuntime());
    std::vector<Ref<ContentSource>> sources{Content::BuiltIn()};
    std::ranges::copy(Authored::OpenAllBundles(), std::back_inserter(sources));
    Scenes::EnsureRoot();
    for (const Ref<ContentSource>& source : sources) {
        for (const std::string& name : source->AssetNames()) {
            const ContentFile& file = *source->FindFile(name);
            const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
            if (file.IsJson() && text.find("ObjectContext") != std::string_view::npos)
                NoteTemplateContexts(*source->Load<Object>(name));
        }
    }
    StopEngine();

    // A class that only a screen or a fight makes is not injected above, but what it hears must still be declared
    // by some context of the game, or it would hear nothing.
    std::vector<std::string> undeclared;
    for (const Type* type : RegisteredTypes()) {
        for (const Type* part : type->Lineage()) {
            const SignalType* signal = SignalType::HeardThrough(*part);
            if (signal && !DeclaredSignals().contains(signal))
                undeclared.push_back(type->FullName() + " hears " + std::string(signal->Name()));
        }
    }
    EXPECT_THAT(undeclared, testing::IsEmpty());
}

} // namespace
} // namespace Sandbox
