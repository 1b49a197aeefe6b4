#include "ar/session/ARCameraController.h"
#include "core/rendering/ILightingManager.h"
#include "di/Context.h"
#include "di/Installer.h"
#include "engine/animation/Animator.h"
#include "engine/base/Files.h"
#include "engine/base/Json.h"
#include "engine/content/Content.h"
#include "engine/content/SceneLoading.h"
#include "engine/content/bundles/BundleFile.h"
#include "engine/graphics/Light.h"
#include "engine/reflect/Fields.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "map/api/regions/details/RegionDetails.h"
#include "sandbox/World.h"
#include "sandbox/content/Authored.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/EngineTest.h"

#include <map>
#include <set>
#include <unordered_set>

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

/// The containers whose declarations are noted as they stand. A container declares the same for every object that it
/// injects, so asking again each time cost most of the test; an installer is injected before it binds, so its
/// container is asked again at the next object.
std::unordered_set<Ref<Container>>& NotedContainers()
{
    static std::unordered_set<Ref<Container>> noted;
    return noted;
}

void NoteInjection(Container& container, Object& object, const Type&)
{
    if (NotedContainers().insert(Ref(&container)).second)
        NoteDeclaredSignals(container);
    if (dynamic_cast<const IInstaller*>(&object))
        NotedContainers().erase(Ref(&container));
}

/// Those still alive once a scene has loaded, for what they bound after their first object.
void NoteLiveContainers()
{
    for (const Ref<Container>& container : NotedContainers()) {
        if (container)
            NoteDeclaredSignals(*container);
    }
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

/// A scene that the game loads over another finds that one's context.
Scene& LoadAsTheGameDoes(const std::string& name)
{
    if (name != "GeodeInteraction.scene")
        return Scenes::Load(name);
    Scenes::Load("Map.scene");
    return Scenes::Load(name, SceneLoadMode::Additive);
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
        EXPECT_NO_THROW(LoadAsTheGameDoes(name));
        RunFrames(2);
        NoteLiveContainers();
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

/// What the game binds into a template's own context as it copies the template.
void SetUpAsTheGameCopies(std::string_view templateName, Container& container)
{
    if (templateName == "RemoteRegion")
        container.BindValue(Tavro::RegionDetails{});
}

/// The scene whose context copies each template that brings a context of its own.
const std::map<std::string, std::string, std::less<>> TEMPLATE_SCENES{
    {"Robot", "Map.scene"},
    {"RemoteRegion", "Map.scene"},
    {"Combatant", "Combat.scene"},
    {"CombatantTinkrel", "Combat.scene"},
    {"Tinkrel", "Combat.scene"}, // for the cut that a companion plays when its card is played
    {"debug/HalvornPreview", "Map.scene"},
};

/// Asks the container for every contract of its own rows, as a consumer that each row answers. Gives a line for
/// each contract that cannot be made, or that gives less than its rows.
std::vector<std::string> ResolveEveryContract(Container& container, const std::string& where)
{
    std::vector<std::string> faults;
    const std::vector<Container::Contract> contracts = container.Contracts();
    for (const Container::Contract& contract : contracts) {
        const Query query{.id = contract.id,
                          .source = InjectSource::Local,
                          .consumer = contract.consumers.empty() ? nullptr : contract.consumers.front()};
        const auto answers = [&](const Container::Contract& row) {
            return row.type == contract.type && row.id == query.id
                   && (row.consumers.empty()
                       || std::ranges::find(row.consumers, query.consumer) != row.consumers.end());
        };
        const auto rows = std::ranges::count_if(contracts, answers);
        try {
            const auto made = std::ssize(container.ResolveAll(*contract.type, query));
            if (made != rows)
                faults.push_back(fmt::format("{}: {} of {} rows of {} give something", where, made, rows,
                                             contract.type->FullName()));
        } catch (const std::exception& error) {
            faults.push_back(fmt::format("{}: {}", where, error.what()));
        }
    }
    return faults;
}

struct Template {
    std::string name;
    Ref<ContentSource> source;
};

/// The templates that bring contexts of their own, which the game builds only when it copies them.
std::vector<Template> TemplatesWithContexts(const std::vector<Ref<ContentSource>>& sources)
{
    std::vector<Template> templates;
    for (const Ref<ContentSource>& source : sources) {
        for (const std::string& name : source->AssetNames()) {
            const ContentFile& file = *source->FindFile(name);
            const std::string_view text(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
            if (file.IsJson() && !file.IsScene() && text.find("ObjectContext") != std::string_view::npos)
                templates.push_back({name, source});
        }
    }
    return templates;
}

TEST_F(AuthoredContentThreads, EveryContractOfEveryAuthoredContextResolves)
{
    // A lazy row that nothing asks for is never made, so a binding that it lacks shows only when some screen or
    // fight first asks. Each scene loads as the game loads it; then every context in it, the root's, and each
    // template's own below the scene that copies it, makes all that it binds.
    World world(GetRuntime(), Folder());
    std::vector<std::string> faults;
    std::set<std::string> templatesBuilt;
    std::set<std::string> unplaced; // Templates with a context that no scene here is said to copy.
    const auto check = [&](const std::string& scene, bool joinsTheRoot) {
        SCOPED_TRACE(scene);
        RestartEngine();
        world.Attach(GetRuntime());
        std::vector<Ref<ContentSource>> sources{Content::BuiltIn()};
        std::ranges::copy(Authored::OpenAllBundles(), std::back_inserter(sources));
        if (joinsTheRoot)
            Scenes::EnsureRoot();
        Scene& loaded = LoadAsTheGameDoes(scene);
        RunFrames(2);
        if (scene == "ARMoment.scene")
            TakeErrors("No active ARMoment definition");

        for (const Ref<Di::Context>& context : Scenes::FindComponents<Di::Context>(true)) {
            if (const Ref<Container> container = context->GetContainer())
                std::ranges::move(ResolveEveryContract(*container, scene + " " + context->GetSceneObject().Path()),
                                  std::back_inserter(faults));
        }
        for (const Template& original : TemplatesWithContexts(sources)) {
            const auto owner = TEMPLATE_SCENES.find(original.name);
            if (owner == TEMPLATE_SCENES.end()) {
                unplaced.insert(original.name);
                continue;
            }
            if (owner->second != scene)
                continue;
            templatesBuilt.insert(original.name);
            const auto asset = original.source->Load<SceneObject>(original.name);
            for (const Ref<Di::ObjectContext>& context : asset->GetComponentsInChildren<Di::ObjectContext>(true)) {
                Container container{Di::Contexts::Of(loaded)};
                SetUpAsTheGameCopies(original.name, container);
                for (const Ref<IInstaller>& installer : context->GetSceneObject().GetComponents<IInstaller>())
                    container.Install(*installer);
                container.Build();
                std::ranges::move(ResolveEveryContract(container, scene + " " + original.name),
                                  std::back_inserter(faults));
            }
        }
        RunFrames(2);
        EXPECT_EQ(TakeErrors("not declared"), 0);
    };
    for (const std::string& scene : std::vector<std::string>(Content::Settings().scenes))
        check(scene, false);
    for (const std::string& scene : BundledScenes())
        check(scene, true);
    StopEngine();

    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_THAT(unplaced, testing::IsEmpty());
    EXPECT_EQ(templatesBuilt.size(), TEMPLATE_SCENES.size());
}

/// The directional lights that are on and reach a layer.
int SunsOn(const char* layer)
{
    int suns = 0;
    for (const Ref<Light>& light : Scenes::FindComponents<Light>())
        suns += light->IsActiveAndEnabled() && light->kind == LightKind::Directional
                && light->cullingMask.Contains(Layers::Find(layer));
    return suns;
}

TEST_F(AuthoredContentThreads, AModelIsLitByTheSunOfItsLightingScopeAlone)
{
    // The player reaches every AR room from the map, whose lighting scope brings a sun, and each fight scene has a
    // scope of its own that brings one; a directional light of the scene's own on top of it doubled the light on a
    // model and washed its colours out.
    using Tavro::LightingScope;
    const std::map<std::string, LightingScope, std::less<>> fights{
        {"Combat.scene", LightingScope::Combat},
        {"CombatSiege.scene", LightingScope::CombatInSiegeRegion},
        {"CombatAnimationPreview.scene", LightingScope::Combat},
    };
    std::vector<std::string> lit;
    World world(GetRuntime(), Folder());
    for (const std::string& name : BundledScenes()) {
        RestartEngine();
        world.Attach(GetRuntime());
        const std::vector<Ref<BundleArchive>> bundles = Authored::OpenAllBundles();
        Scenes::EnsureRoot();
        LoadAsTheGameDoes(name);
        const auto fight = fights.find(name);
        Di::Contexts::Root()->Resolve<Tavro::ILightingManager>()->SetScope(fight != fights.end() ? fight->second
                                                                                                 : LightingScope::Map);
        RunFrames(2);
        if (name == "ARMoment.scene") // Loaded with no moment chosen, the scene says so.
            TakeErrors("No active ARMoment definition");
        if (fight == fights.end() && !Scenes::FindComponent<Tavro::ARCameraController>())
            continue;
        SCOPED_TRACE(name);
        lit.push_back(name);
        EXPECT_EQ(SunsOn("Default"), 1);
    }
    EXPECT_THAT(lit, testing::Contains("ModelViewerAR.scene"));
    for (const auto& [fight, scope] : fights)
        EXPECT_THAT(lit, testing::Contains(fight));

    // The loot box is drawn in one of the screen's 3-D views, which the scope's sun does not reach; a sun of the
    // box's own lit every view at once, the robot's beside it too, and the world below on top of the scope's.
    SCOPED_TRACE("LootBox");
    RestartEngine();
    world.Attach(GetRuntime());
    const std::vector<Ref<BundleArchive>> bundles = Authored::OpenAllBundles();
    Scenes::EnsureRoot();
    const auto box = std::ranges::find(bundles, "ui/lootboxes", &BundleArchive::Name);
    ASSERT_NE(box, bundles.end());
    const Ref<SceneObject> shown = Instantiate((*box)->Load<SceneObject>("LootBox"));
    Di::Contexts::Root()->Resolve<Tavro::ILightingManager>()->SetScope(LightingScope::Lootbox);
    RunFrames(2);
    EXPECT_EQ(SunsOn("Default"), 1);
    EXPECT_EQ(SunsOn("Halvorn"), 0);
    EXPECT_TRUE(std::ranges::any_of(shown->GetComponentsInChildren<Light>(), [](const Ref<Light>& light) {
        return light->IsActiveAndEnabled() && light->cullingMask.Contains(Layers::Find("Halvorn"));
    })) << "the box's camera brings no light of a view's";
    StopEngine();
}

TEST_F(AuthoredContentThreads, AStageOnALayerOfItsOwnLightsThatLayerAlone)
{
    // A stage filmed into one of the screen's 3-D views stands on a layer of its own. A light of it that reached
    // other layers as well lit the world and every other view, and a stage shown inside another, as the decoded
    // cartridge inside its reveal, on top of the other's light: its models burned out to flat white.
    World world(GetRuntime(), Folder());
    std::vector<std::string> stages;
    std::vector<std::string> faults;
    for (const Ref<BundleArchive>& bundle : Authored::OpenAllBundles()) {
        for (const std::string& name : bundle->AssetNames()) {
            const Ref<SceneObject> stage = bundle->Load<Object>(name).As<SceneObject>();
            if (!stage || stage->Layer() == Layers::Find("Default"))
                continue;
            const std::vector<Ref<Light>> lights = stage->GetComponentsInChildren<Light>(true);
            if (lights.empty())
                continue;
            stages.push_back(name);
            for (const Ref<Light>& light : lights) {
                if (light->cullingMask != LayerMask::Of(stage->Layer()))
                    faults.push_back(bundle->Name() + " " + name + " " + light->ObjectName());
            }
        }
    }
    StopEngine();

    EXPECT_THAT(stages, testing::IsSupersetOf({"Cartridge", "Unlocker", "Reveal", "LootBox"}));
    EXPECT_THAT(faults, testing::IsEmpty());
}

/// Names the children that a layout group places whose own anchor pins them to a bottom or right edge: the group
/// moves them to its top left corner, so they never sit where they were drawn.
void AddAnchorsThatLayoutsOverride(const std::string& name, const SceneObject& root, std::vector<std::string>& found)
{
    for (const Ref<LayoutGroup>& group : root.GetComponentsInChildren<LayoutGroup>(true)) {
        if (!group->IsEnabled())
            continue;
        for (const auto& child : group->GetSceneObject().ChildObjects()) {
            const RectTransform* rect = RectTransform::Find(*child);
            const Ref<LayoutElement> element = child->GetComponent<LayoutElement>();
            if (!rect || (element && element->IsIgnored()))
                continue;
            const bool pinsRight = rect->AnchorMin().x == rect->AnchorMax().x && rect->AnchorMin().x > 0.5f;
            const bool pinsBottom = rect->AnchorMin().y == rect->AnchorMax().y && rect->AnchorMin().y < 0.5f;
            if (pinsRight || pinsBottom)
                found.push_back(name + ": " + child->Name());
        }
    }
}

TEST_F(AuthoredContentThreads, NoChildOfALayoutIsAnchoredToAnEdgeThatTheLayoutIgnores)
{
    World world(GetRuntime(), Folder());
    std::vector<Ref<ContentSource>> sources{Content::BuiltIn()};
    std::ranges::copy(Authored::OpenAllBundles(), std::back_inserter(sources));
    std::vector<std::string> found;
    for (const Ref<ContentSource>& source : sources) {
        for (const std::string& name : source->AssetNames()) {
            if (const auto object = source->Load<Object>(name).As<SceneObject>())
                AddAnchorsThatLayoutsOverride(name, *object, found);
        }
    }
    EXPECT_THAT(found, testing::IsEmpty());
    StopEngine();
}

} // namespace
} // namespace Sandbox
