#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Engine {
class Material;
}

namespace Tavro {

class ARCameraController;

/// Keeps the sky material's chroma colour and its three tolerances: the sky layer shows wherever the camera's
/// picture matches that colour. A sample takes the colour from the camera's picture before the next frame is drawn.
class ChromaColorManager final : public Component {
public:
    static constexpr const char* CHROMA_COLOR = "_ChromaColour";
    static constexpr const char* VALUE_BAND = "_ValueBand";
    static constexpr const char* VALUE_BAND_WIDTH = "_ValueBandWidth";
    static constexpr const char* COLOR_SIMILARITY = "_ColourSimilarity";
    static constexpr const char* SKY_TEXTURE = "_SkyCam";

    static void Describe(TypeBuilder<ChromaColorManager>& type);

    float ValueBand() const;
    float ValueBandwidth() const;
    float ColorBandwidth() const;
    void SetValueBand(float value);
    void SetValueBandwidth(float value);
    void SetColorBandwidth(float value);

    /// Several requests before a frame give one sample, at the last point.
    void SampleColor(Vector2 samplePosition);
    void HandleColorSampling();
    void OnSampleColor(Vector2 samplePosition);
    /// Puts the material back as it was stored, once.
    void RestoreMaterialProperties();

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetChromaColor(Color color);

    Ref<ARCameraController> m_aRCamera;
    float m_defaultValueMask = 0.5f;
    float m_defaultMaskBandwidth = 0.2f;
    float m_defaultColorMaskBandwidth = 0.2f;
    Ref<Engine::Material> m_skymat;
    Vector2 m_samplePosition;
    bool m_sampleRequested = false;
    bool m_isSubscribed = false;
};

} // namespace Tavro
