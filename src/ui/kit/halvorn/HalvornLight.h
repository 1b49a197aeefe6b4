#pragma once

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"

namespace Engine {
class Light;
}

namespace Nerin {

class Halvorn;

/// Adds a point light to the scene of the 3-D view on its object.
class HalvornLight : public Component {
public:
    static void Describe(TypeBuilder<HalvornLight>& type);

    Vector3 LightPosition() const { return m_lightPosition; }
    void SetLightPosition(Vector3 position) { Change(m_lightPosition, position); }
    Color LightColor() const { return m_lightColor; }
    void SetLightColor(Color color) { Change(m_lightColor, color); }
    float LightIntensity() const { return m_lightIntensity; }
    void SetLightIntensity(float intensity) { Change(m_lightIntensity, intensity); }

    /// There is no light while the view has nothing to show.
    void UpdateLight(bool scheduleRender = false);

private:
    void OnEnable() override;
    void OnDisable() override;

    template <class T>
    void Change(T& setting, T value)
    {
        setting = value;
        Refresh();
    }

    void Refresh() { UpdateLight(true); }
    void CreateLight(Transform& container);

    Vector3 m_lightPosition{0, 0, -2.5f};
    Color m_lightColor = Color::White();
    float m_lightIntensity = 1;
    Ref<Halvorn> m_halvorn;
    Ref<Light> m_lightObject;
};

} // namespace Nerin
