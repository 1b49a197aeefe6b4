#pragma once

#include "di/Container.h"

namespace Di {

/// Gives a part of the scenes a container, which its installers fill and which injects the components there
/// before they wake. A context wakes and starts before other components, and is destroyed after them.
class Context : public Component {
public:
    static void Describe(TypeBuilder<Context>& type);

    /// Empty until the context's tree has been prepared, and once the container is disposed.
    Ref<Container> GetContainer() const { return m_container.get(); }

    /// For a context that is put together in code.
    void AddInstaller(Ref<IInstaller> installer) { m_installers.push_back(std::move(installer)); }

protected:
    explicit Context(int wakeOrder);

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class TreeInjector;

    Container& Open(const Ref<Container>& parent);
    /// The listed installers; with no list, those on the context's own object.
    std::vector<Ref<IInstaller>> Installers() const;

    const int m_earlyWakeOrder;
    std::vector<Ref<IInstaller>> m_installers;
    std::unique_ptr<Container> m_container;
};

/// The context of the whole run. It moves its tree to the lasting scene.
class RootContext final : public Context {
public:
    RootContext();
    static void Describe(TypeBuilder<RootContext>& type);
};

/// The context of the scene that it is loaded with, below the root's; or, for a scene loaded over another, below the
/// context of the scene that it names as its parent.
class SceneContext final : public Context {
public:
    SceneContext();
    static void Describe(TypeBuilder<SceneContext>& type);

    const std::string& ParentScene() const { return m_parentScene; }
    void SetParentScene(std::string name) { m_parentScene = std::move(name); }

private:
    std::string m_parentScene;
};

/// The context of its object's subtree, below the context around it or the container that made the copy.
class ObjectContext final : public Context {
public:
    ObjectContext();
    static void Describe(TypeBuilder<ObjectContext>& type);
};

namespace Contexts {

/// Each is empty if there is none.
Ref<Container> Root();
/// The scene's own container, or else the root's.
Ref<Container> Of(const Scene& scene);
/// That of the nearest context on the object or above it, or else its scene's.
Ref<Container> Of(const SceneObject& object);

/// Makes a root context with no installers, for a host that binds in code.
Container& CreateRoot();

/// Builds the contexts in a new tree and injects its components; see Container::Instantiate.
void InjectCopy(SceneObject& copy, Container& container, const Container::Setup& setup);

} // namespace Contexts

} // namespace Di
