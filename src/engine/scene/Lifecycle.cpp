/*
 * Runs objects and components through their lives. Objects are owned by the list of their parent
 * or scene, which Create, Copy, Move and Destroy change; UpdateActivity works out which objects
 * are active and collects the components concerned. Reconcile compares a component's state with
 * what it should be and calls OnAwake, OnEnable or OnDisable. Components that go live wait in the
 * starting list until RunStarts, then join the step lists, which drop them lazily. Hooks may
 * create, destroy or move objects, so flags are set before hooks run.
 */
#include "engine/scene/Lifecycle.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/reflect/Fields.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Asset.h"

#include <algorithm>

namespace Engine {

namespace {

struct Doomed {
    Ref<Object> target;
    // In scaled time, so a delayed destruction waits while the time scale is 0.
    double due;
};

struct Lists {
    std::vector<Ref<Component>> starting;
    RefList<Component> fixedUpdating;
    RefList<Component> updating;
    RefList<Component> lateUpdating;
    std::vector<Doomed> doomed;
    Preparation defaultPreparation;
};

ProcessWide<Lists> s_lists;

template <class Visit>
void ForEachObject(SceneObject& object, const Visit& visit)
{
    visit(object);
    for (const auto& child : object.ChildObjects())
        ForEachObject(*child, visit);
}

void Place(Transform& copy, const Transform& original, const Placement& placement)
{
    // The original's pose comes first, so that an explicit position or rotation overrides it.
    if (placement.keepWorldPose) {
        copy.SetPosition(original.Position());
        copy.SetRotation(original.Rotation());
    }
    if (placement.position)
        copy.SetPosition(*placement.position);
    if (placement.rotation)
        copy.SetRotation(*placement.rotation);
}

} // namespace

namespace Detail {

template <class Hook>
void Lifecycle::NotifyWoken(const Components& components, const Hook& hook)
{
    for (const Ref<Component>& component : components) {
        // Asked right before each hook, as an earlier one may have destroyed this component.
        if (component && component->m_hasWoken && !component->m_isBeingDestroyed)
            Guarded([&] { hook(*component); });
    }
}

SceneObject& Lifecycle::Create(std::string name, SceneObject* parent, Scene* scene)
{
    if (parent && parent->m_isBeingDestroyed)
        throw InvalidOperationError("'{}' is being destroyed and takes no child", parent->Path());
    std::unique_ptr<SceneObject> object(new SceneObject(std::move(name)));
    object->m_parent = parent;
    // A parent decides the scene, whatever was passed; a root given no scene goes to the active
    // one.
    object->m_scene = parent ? parent->m_scene : scene ? scene : &Scenes::Active();
    auto& siblings = SiblingsOf(*object);
    if (parent)
        parent->NoteTreeChange();
    return *siblings.emplace_back(std::move(object));
}

SceneObject& Lifecycle::Copy(const SceneObject& original, const Placement& placement)
{
    // Built apart and moved when complete, since the parent may lie within the original.
    SceneObject& holder = *SceneObject::CreateTemplate({});
    // Holds the unfinished copy: if anything below throws before the copy is detached, the copy
    // goes with the holder.
    const std::unique_ptr<SceneObject> holderOwner = Detach(holder);
    Remapper remapper;
    std::vector<std::pair<const Component*, Component*>> copies;
    SceneObject& copy = CopyTree(original, &holder, remapper, copies);
    // Starts after the whole tree is copied, so the remapper knows every pair and a reference to a
    // later sibling can point into the copy.
    for (const auto& [from, to] : copies)
        CopyFields(TypeOf(*from), CompleteObject(*from), CompleteObject(*to), remapper);
    // A separate pass, so that each component's after-load step finds the fields of the others
    // already copied.
    for (const auto& [from, to] : copies)
        RunAfterLoad(TypeOf(*to), CompleteObject(*to));

    SceneObject* parent = placement.parent ? &placement.parent->GetSceneObject() : nullptr;
    if (parent && parent->m_isBeingDestroyed)
        throw InvalidOperationError("'{}' is being destroyed and takes no child", parent->Path());
    auto owned = Detach(copy);
    copy.m_name += "(Clone)";
    // Keeps the copy inactive until Awaken clears it, so no activation hook runs before it is
    // placed and prepared.
    copy.m_isDormant = true;
    copy.m_parent = parent;
    Scene* scene = parent ? parent->m_scene : &Scenes::Active();
    ForEachObject(copy, [scene](SceneObject& object) { object.m_scene = scene; });
    SiblingsOf(copy).push_back(std::move(owned));
    if (parent)
        parent->NoteTreeChange();
    Place(copy.GetTransform(), original.GetTransform(), placement);

    const Ref<SceneObject> roots[] = {copy};
    Awaken(roots, placement.preparation);
    NotifyChildrenChanged(parent);
    return copy;
}

SceneObject& Lifecycle::CopyTree(const SceneObject& original, SceneObject* parent, Remapper& remapper,
                                 std::vector<std::pair<const Component*, Component*>>& copies)
{
    SceneObject& copy = Create(original.m_name, parent, nullptr);
    copy.m_tag = original.m_tag;
    copy.m_layer = original.m_layer;
    copy.m_isActiveSelf = original.m_isActiveSelf;
    remapper.Add(original, copy);
    for (const auto& from : original.m_components) {
        // A new object already has its transform, which back() then finds; this relies on the
        // transform being first in the original's list.
        if (from.get() != original.m_transform)
            copy.m_components.emplace_back(dynamic_cast<Component*>(TypeOf(*from).Create().release()));
        Component& to = *copy.m_components.back();
        to.m_object = &copy;
        to.m_isEnabled = from->m_isEnabled;
        to.m_wakeOrder = from->m_wakeOrder;
        remapper.Add(*from, to);
        copies.emplace_back(from.get(), &to);
    }
    for (const auto& child : original.m_children)
        CopyTree(*child, &copy, remapper, copies);
    return copy;
}

void Lifecycle::Awaken(std::span<const Ref<SceneObject>> roots, const Preparation& preparation)
{
    try {
        if (!roots.empty() && !roots.front()->IsTemplate())
            (preparation ? preparation : s_lists->defaultPreparation)(roots);
    } catch (...) {
        Destroy(roots); // Half-injected trees must not stay in the scene.
        throw;
    }
    Components concerned;
    // Activity is settled for all roots before any component wakes, so wake orders hold across
    // them.
    for (const Ref<SceneObject>& root : roots) {
        if (!root)
            continue;
        root->m_isDormant = false;
        UpdateActivity(*root, concerned);
    }
    ReconcileAll(concerned);
}

void Lifecycle::Move(SceneObject& object, SceneObject* parent, Scene* scene, const std::function<void()>& adjust)
{
    // Pools hand objects back while a scene is going down; they then go down with it.
    if (object.m_isBeingDestroyed || (parent && parent->m_isBeingDestroyed))
        return;
    SceneObject* oldParent = object.m_parent;
    // Detached before m_parent changes, since SiblingsOf finds the list through it.
    auto owned = Detach(object);
    object.m_parent = parent;
    scene = parent ? parent->m_scene : scene ? scene : object.m_scene;
    if (scene != object.m_scene)
        ForEachObject(object, [scene](SceneObject& moved) { moved.m_scene = scene; });
    SiblingsOf(object).push_back(std::move(owned));
    if (parent)
        parent->NoteTreeChange();
    // Runs after attaching and before the hooks below, which then see the adjusted object.
    adjust();

    RefreshActivity(object);
    // Also leaves when a root moves to another scene, as both parents are null.
    if (parent == oldParent)
        return;
    NotifyWoken(object.GetComponentsInChildren<Component>(true), [](Component& each) { each.OnParentChanged(); });
    NotifyChildrenChanged(oldParent);
    NotifyChildrenChanged(parent);
}

int Lifecycle::SiblingIndex(const SceneObject& object)
{
    const auto& siblings = SiblingsOf(object);
    return static_cast<int>(std::ranges::find(siblings, &object, &std::unique_ptr<SceneObject>::get)
                            - siblings.begin());
}

void Lifecycle::SetSiblingIndex(SceneObject& object, int index)
{
    if (object.m_isBeingDestroyed)
        return;
    auto& siblings = SiblingsOf(object);
    // With three siblings, 7 becomes 2. After Detach two are left, so inserting at 2 appends.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (siblings[static_cast<size_t>(index)].get() == &object)
        return;
    auto owned = Detach(object);
    siblings.insert(siblings.begin() + index, std::move(owned));
    NotifyChildrenChanged(object.m_parent);
}

std::vector<std::unique_ptr<SceneObject>>& Lifecycle::SiblingsOf(const SceneObject& object)
{
    return object.m_parent ? object.m_parent->m_children : object.m_scene->m_roots;
}

std::unique_ptr<SceneObject> Lifecycle::Detach(SceneObject& object)
{
    auto& siblings = SiblingsOf(object);
    // From the back: the newest objects come and go most.
    const auto found =
        std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& each) { return each.get() == &object; });
    if (found == siblings.rend())
        return nullptr;
    auto owned = std::move(*found);
    // A reverse iterator's base lies one past its element, so for the last of three base() is the
    // end and that of the next is index 2.
    siblings.erase(std::next(found).base());
    if (object.m_parent)
        object.m_parent->NoteTreeChange();
    return owned;
}

void Lifecycle::RefreshActivity(SceneObject& object)
{
    Components concerned;
    UpdateActivity(object, concerned);
    ReconcileAll(concerned);
}

void Lifecycle::UpdateActivity(SceneObject& object, Components& concerned)
{
    const bool isActive = object.m_isActiveSelf && !object.m_isDormant && !object.m_isBeingDestroyed
                          && (object.m_parent ? object.m_parent->m_isActiveInHierarchy : !object.IsTemplate());
    // Children depend on this result and their own flags, so an unchanged object ends the descent.
    if (std::exchange(object.m_isActiveInHierarchy, isActive) == isActive)
        return;
    for (const auto& component : object.m_components) {
        // The transform is passed over unless it runs routines, which Reconcile must stop on
        // deactivation.
        if (component.get() != object.m_transform || !component->m_routines.empty())
            concerned.emplace_back(component.get());
    }
    for (const auto& child : object.m_children)
        UpdateActivity(*child, concerned);
}

void Lifecycle::ReconcileAll(Components& components)
{
    const auto byWakeOrder = [](const Ref<Component>& component) { return component->m_wakeOrder; };
    // Stable, so equal orders keep the order of the tree: 0, -5, 0 runs the -5 first, then both
    // zeros as found.
    if (!std::ranges::is_sorted(components, {}, byWakeOrder))
        std::ranges::stable_sort(components, {}, byWakeOrder);
    for (const Ref<Component>& component : components) {
        if (component)
            Reconcile(*component);
    }
}

void Lifecycle::Reconcile(Component& component)
{
    // A disabled component on an active object still wakes and keeps its routines; it just does
    // not go live.
    if (!component.m_object->m_isActiveInHierarchy || component.m_isBeingDestroyed)
        component.StopAllRoutines();
    else if (!std::exchange(component.m_hasWoken, true))
        Guarded([&] { component.OnAwake(); });

    // Worked out after OnAwake, which may have disabled the component or destroyed it.
    const bool isLive = component.m_hasWoken && component.IsActiveAndEnabled();
    // Stored before the hooks, so that a nested call from one of them compares with the new state
    // and does not repeat it.
    if (std::exchange(component.m_isLive, isLive) == isLive)
        return;
    if (isLive) {
        Enlist(component);
        Guarded([&] { component.OnEnable(); });
    } else {
        Guarded([&] { component.OnDisable(); });
    }
}

void Lifecycle::NotifyChildrenChanged(SceneObject* parent)
{
    // An object with one component has just its transform, so there is no one to tell.
    if (parent && !parent->m_isBeingDestroyed && parent->m_components.size() > 1)
        NotifyWoken(parent->GetComponents<Component>(), [](Component& each) { each.OnChildrenChanged(); });
}

void Lifecycle::Destroy(std::span<const Ref<SceneObject>> roots)
{
    std::vector<SceneObject*> taken;
    Components components;
    for (const Ref<SceneObject>& root : roots) {
        if (!root || root->m_isBeingDestroyed)
            continue;
        taken.push_back(root.Get());
        ForEachObject(*root, [&](SceneObject& object) {
            // Everything is marked before the first hook, so nested calls to Destroy, Create or
            // Move see that it is going.
            object.m_isBeingDestroyed = true;
            object.m_isActiveInHierarchy = false;
            for (const auto& component : object.m_components) {
                if (!std::exchange(component->m_isBeingDestroyed, true))
                    components.emplace_back(component.get());
            }
        });
    }
    Finish(components);

    for (auto root = taken.rbegin(); root != taken.rend(); ++root) {
        ForEachObject(**root, [](SceneObject& object) {
            for (size_t i = 0; i < object.m_components.size(); ++i)
                object.m_components[i]->EndLifetime();
            object.EndLifetime();
        });
        // Detach leaves m_parent set and the next line reads it through the object, so Retire must
        // not free the memory at once.
        Retire(Detach(**root));
        NotifyChildrenChanged((*root)->m_parent);
    }
}

void Lifecycle::Destroy(Component& component)
{
    SceneObject& object = *component.m_object;
    if (&component == object.m_transform)
        throw InvalidOperationError("The transform of '{}' cannot be destroyed: destroy its object", object.Path());
    if (std::exchange(component.m_isBeingDestroyed, true))
        return;
    Finish({component});
    // Looked up after the hooks, which may have added or removed components.
    const auto found = std::ranges::find(object.m_components, &component, &std::unique_ptr<Component>::get);
    auto owned = std::move(*found);
    object.m_components.erase(found);
    object.NoteTreeChange();
    Retire(std::move(owned));
}

void Lifecycle::Finish(const Components& components)
{
    // By plain pointer: a hook that destroys an ancestor ends their lifetimes, but each is still owed its hooks.
    std::vector<Component*> owed;
    for (const Ref<Component>& component : components)
        owed.push_back(component.Get());
    // What woke first is what the others stand on, so it goes last.
    std::ranges::stable_sort(owed, std::greater(), &Component::m_wakeOrder);
    // All OnDisable hooks come before the first OnDestroy. Wake orders -10, 0, 5 go down as 5, 0,
    // -10.
    for (Component* component : owed)
        Reconcile(*component);
    for (Component* component : owed) {
        if (component->m_hasWoken)
            Guarded([&] { component->OnDestroy(); });
    }
}

void Lifecycle::Empty(Scene& scene)
{
    // A hook may make new objects, so this takes rounds.
    const auto isStanding = [](const auto& root) { return !root->m_isBeingDestroyed; };
    // Marked roots may be ones that a Destroy higher up the stack still has to detach; Destroy
    // skips them, so waiting for them here would never end.
    while (std::ranges::any_of(scene.m_roots, isStanding))
        Destroy(scene.Roots());
}

void Lifecycle::Enlist(Component& component)
{
    if (!component.m_hasStarted) {
        s_lists->starting.emplace_back(component);
        return;
    }
    const auto join = [&](RefList<Component>& list, uint8_t step) {
        // With UPDATE (2) listed and FIXED_UPDATE (1) unused the mask is 3, so just LATE_UPDATE
        // (4) joins.
        if ((component.m_listedSteps | component.m_unusedSteps) & step)
            return;
        component.m_listedSteps |= step;
        list.Add(component);
    };
    join(s_lists->fixedUpdating, Component::FIXED_UPDATE);
    join(s_lists->updating, Component::UPDATE);
    join(s_lists->lateUpdating, Component::LATE_UPDATE);
}

void Lifecycle::RunStarts()
{
    auto& starting = s_lists->starting;
    for (size_t i = 0; i < starting.size(); ++i) { // It grows as starts make new objects.
        // A plain pointer, since OnStart may grow the list and move its entries.
        Component* component = starting[i].Get();
        // One that is not live keeps m_hasStarted unset and is enlisted again by its next
        // enabling; a second entry for the same component stops at the flag.
        if (!component || !component->m_isLive || std::exchange(component->m_hasStarted, true))
            continue;
        Enlist(*component);
        Guarded([&] { component->OnStart(); });
    }
    starting.clear();
}

void Lifecycle::RunStep(RefList<Component>& list, uint8_t step, void (Component::*hook)())
{
    list.Retain([&](Component& component) {
        if (component.m_isLive)
            Guarded([&] { (component.*hook)(); });
        // Read after the hook, which may have disabled the component, or have been the base
        // version that sets the unused bit. Clearing the listed bit lets Enlist add a disabled one
        // again later.
        const bool stays = component.m_isLive && !(component.m_unusedSteps & step);
        if (!stays)
            component.m_listedSteps &= ~step;
        return stays;
    });
}

void Lifecycle::RunFixedUpdates()
{
    RunStep(s_lists->fixedUpdating, Component::FIXED_UPDATE, &Component::OnFixedUpdate);
}

void Lifecycle::RunUpdates()
{
    RunStep(s_lists->updating, Component::UPDATE, &Component::OnUpdate);
}

void Lifecycle::RunLateUpdates()
{
    RunStep(s_lists->lateUpdating, Component::LATE_UPDATE, &Component::OnLateUpdate);
}

void Lifecycle::RunDueDestroys()
{
    auto& doomed = s_lists->doomed;
    for (size_t i = 0; i < doomed.size(); ++i) { // It grows as hooks destroy more.
        // The target is taken out of the entry first, because hooks may grow the list and move it.
        // An entry they add without delay is already due and goes in this same pass.
        if (doomed[i].due <= Time::PreciseNow())
            Guarded([target = std::exchange(doomed[i].target, nullptr)] { DestroyImmediate(target); });
    }
    std::erase_if(doomed, [](const Doomed& entry) { return !entry.target; });
}

void Lifecycle::NotifyFocus(bool hasFocus)
{
    NotifyWoken(Scenes::FindComponents<Component>(), [=](Component& each) { each.OnApplicationFocus(hasFocus); });
}

void Lifecycle::NotifyPause(bool isPaused)
{
    NotifyWoken(Scenes::FindComponents<Component>(), [=](Component& each) { each.OnApplicationPause(isPaused); });
}

void Lifecycle::NotifyQuit()
{
    NotifyWoken(Scenes::FindComponents<Component>(), [](Component& each) { each.OnApplicationQuit(); });
}

Ref<Component> InstantiateComponent(const Component& original, const Placement& placement)
{
    const auto components = original.GetSceneObject().Components();
    // Copy keeps the order of components, so the same index finds the counterpart.
    const auto index = std::ranges::find(components, &original, &std::unique_ptr<Component>::get) - components.begin();

    // Taken before the copy wakes, which may add components or remove them.
    Ref<Component> same;
    Placement noting = placement;
    noting.preparation = Unowned([&](std::span<const Ref<SceneObject>> roots) {
        same = At(roots.front()->Components(), index).get();
        (placement.preparation ? placement.preparation : s_lists->defaultPreparation)(roots);
    });
    SceneObject& copy = Lifecycle::Copy(original.GetSceneObject(), noting);
    // Awaken prepares no template, so same stays null for one; nothing has woken there and the
    // index still holds.
    return copy.IsTemplate() ? At(copy.Components(), index).get() : same;
}

} // namespace Detail

void SetDefaultPreparation(Preparation preparation)
{
    s_lists->defaultPreparation = std::move(preparation);
}

void Awaken(std::span<const Ref<SceneObject>> roots, const Preparation& preparation)
{
    Detail::Lifecycle::Awaken(roots, preparation);
}

Ref<SceneObject> Instantiate(const Ref<SceneObject>& original, const Placement& placement)
{
    return Detail::Lifecycle::Copy(*original, placement);
}

void Destroy(const Ref<Object>& target, float delaySeconds)
{
    // At 10 s a delay of 2.5 is due at 12.5; zero, negative or NaN is due at once, on the next
    // RunDueDestroys.
    if (target)
        s_lists->doomed.push_back({target, Time::PreciseNow() + (delaySeconds > 0 ? delaySeconds : 0)});
}

void DestroyImmediate(const Ref<Object>& target)
{
    // A null target matches no branch and is ignored.
    if (const Ref<SceneObject> objects[] = {target.As<SceneObject>()}; objects[0])
        Detail::Lifecycle::Destroy(objects);
    else if (const auto component = target.As<Component>())
        Detail::Lifecycle::Destroy(*component);
    else if (const auto asset = target.As<Asset>())
        Assets::Release(*asset);
    else if (target)
        throw ArgumentError("{} is not the engine's to destroy", TypeOf(*target).Name());
}

} // namespace Engine
