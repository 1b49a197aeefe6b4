#include "di/Context.h"
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleFile.h"
#include "engine/reflect/Fields.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/EngineTest.h"

#include <map>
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

/// The fields in which each of the models' animation components names a parameter that it writes.
const std::map<std::string, std::vector<std::string>, std::less<>> PARAMETER_FIELDS{
    {"AnimationFidgetRandomizer", {"m_fidgetIndexHandle", "m_fidgetTriggerHandle"}},
    {"AnimatorStateSwitch", {"m_isActiveAnimParamName"}},
    {"AnimatorLookAtController",
     {"m_lookYawAngleParamHandle", "m_lookPitchAngleParamHandle", "m_lookFactorParamHandle"}},
    {"CharacterAnimatorLookAtController",
     {"m_lookYawAngleParamHandle", "m_lookPitchAngleParamHandle", "m_lookFactorParamHandle"}},
    {"CombatCharacterAnimationController",
     {"m_skipIntroTriggerName", "m_resetTriggerName", "m_healthAnimatorParamName", "m_combatDataParamName"}},
};

/// A parameter's name as a field holds it: a plain string, or a handle's.
std::string ParameterName(const Json& field)
{
    return field.IsString() ? field.AsString() : field["m_name"].AsString();
}

/// The parameters that a component writes: those its fields name, and those its animations' options set.
std::vector<std::string> WrittenParameters(const Component& component, const Json& fields)
{
    std::vector<std::string> names;
    if (const auto found = PARAMETER_FIELDS.find(TypeOf(component).Name()); found != PARAMETER_FIELDS.end()) {
        for (const std::string& field : found->second)
            names.push_back(ParameterName(fields[field]));
    }
    if (const Json* animations = fields.Find("m_animations"); animations && animations->IsArray()) {
        for (const Json& animation : animations->AsArray()) {
            if (const Json* options = animation.Find("m_options"); options && options->IsArray()) {
                for (const Json& option : options->AsArray())
                    names.push_back(option["Name"].AsString());
            }
        }
    }
    return names;
}

/// The animator a component writes to: the one its field names, or else the first on its object or below it.
Ref<Animator> WrittenAnimator(const Component& component)
{
    const void* complete = dynamic_cast<const void*>(&component);
    for (const Type::Part& part : TypeOf(component).Parts(complete)) {
        for (const FieldInfo& field : part.type->Describe().fields) {
            if (field.name != "m_animator" || !field.ops->getTarget)
                continue;
            if (Ref<Object> target = field.ops->getTarget(field.In(part.In(const_cast<void*>(complete)))))
                return target.As<Animator>();
        }
    }
    return component.GetComponentInChildren<Animator>(true);
}

TEST_F(AuthoredContentThreads, EveryModelsAnimationComponentsWriteOnlyParametersTheirGraphDeclares)
{
    // A parameter that the graph lacks gets its entry only when it is first set: an idle robot's first fidget
    // would allocate on a steady frame, and no transition could ever read it.
    World world(GetRuntime(), Folder());
    const std::vector<Ref<BundleArchive>> bundles = Authored::OpenAllBundles();
    std::vector<std::string> undeclared;
    int written = 0;
    for (const Ref<BundleArchive>& bundle : bundles) {
        for (const std::string& name : bundle->AssetNames()) {
            const auto object = bundle->Load<Object>(name).As<SceneObject>();
            if (!object)
                continue;
            for (const Ref<Component>& component : object->GetComponentsInChildren<Component>(true)) {
                const Json fields = WriteFields(TypeOf(*component), dynamic_cast<const void*>(component.Get()));
                const std::vector<std::string> parameters = WrittenParameters(*component, fields);
                if (parameters.empty())
                    continue;
                const Ref<Animator> animator = WrittenAnimator(*component);
                ASSERT_TRUE(animator) << name << ": " << TypeOf(*component).Name() << " has no animator";
                for (const std::string& parameter : parameters) {
                    ++written;
                    if (!animator->HasParameter(parameter))
                        undeclared.push_back(name + ": " + TypeOf(*component).Name() + " writes " + parameter);
                }
            }
        }
    }
    EXPECT_GT(written, 0);
    EXPECT_THAT(undeclared, testing::IsEmpty());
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
