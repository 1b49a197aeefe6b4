#pragma once

#include "engine/ui/draw/RawImage.h"
#include "engine/ui/layout/Layouts.h"

namespace Engine {
class Camera;
}

namespace Nerin {

class Halvorn;

/// Shows a 3-D view's texture, and takes whatever room a layout has left.
class HalvornImage final : public RawImage, public IMeasurable {
public:
    static void Describe(TypeBuilder<HalvornImage>& type);

    SizeRequest Measure(Axis) override { return {.flexible = 1}; }
    void Paint(Painter& painter, Rect rect) override;
};

/// Marks a camera that belongs to a 3-D view's scene. In a shown object, it takes the place of the view's own.
class HalvornCamera final : public Component {
public:
    static void Describe(TypeBuilder<HalvornCamera>& type);

    const Ref<Camera>& GetCamera();
    /// For authoring: takes the camera on the object, and leaves it to render on demand.
    void Reset();

private:
    Ref<Camera> m_camera;
};

/// On the container of one view's scene.
class HalvornScene final : public Component {
public:
    Ref<Nerin::Halvorn> Halvorn;
};

/// On the object under which all views keep their scenes.
class HalvornSceneManager final : public Component {
public:
    static void Describe(TypeBuilder<HalvornSceneManager>& type);
};

/// A marker for content.
class HalvornContainer final : public Component {
public:
    static void Describe(TypeBuilder<HalvornContainer>& type);
};

/// Keeps its object on its own layer when a view shows it.
class HalvornLayerExclusion final : public Component {
public:
    static void Describe(TypeBuilder<HalvornLayerExclusion>& type);

    bool ExcludeChildren() const { return m_excludeChildren; }

private:
    bool m_excludeChildren = false;
};

} // namespace Nerin
