/*
 * Edits the sky material in place and puts it back when the component goes. OnStart stores a copy,
 * writes the default tolerances and hooks the camera's pre-render event. SampleColor only notes a
 * point; the next pre-render reads that pixel from the video picture and makes it both the chroma
 * colour and the fog colour. The stored copy is shared by all managers, so it must be taken before
 * the first write and is given up on the first restore.
 */
#include "ar/vivur/input/ChromaColorManager.h"

#include "ar/session/ARCameraController.h"
#include "engine/base/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace Tavro {

namespace {

/// The sky material as it was stored, while a manager edits it.
Ref<Engine::Material> s_cachedSkyMaterial;

// Magenta becomes the key and the fog colour when the camera has no picture to sample.
const Color MISSING_PICTURE{1, 0, 1};

} // namespace

void ChromaColorManager::Describe(TypeBuilder<ChromaColorManager>& type)
{
    using Self = ChromaColorManager;
    type.Field<&Self::m_aRCamera>(Optional)
        .Field<&Self::m_defaultValueMask>(Optional)
        .Field<&Self::m_defaultMaskBandwidth>(Optional)
        .Field<&Self::m_defaultColorMaskBandwidth>(Optional)
        .Field<&Self::m_skymat>();
}

float ChromaColorManager::ValueBand() const
{
    return m_skymat->GetFloat(VALUE_BAND);
}

float ChromaColorManager::ValueBandwidth() const
{
    return m_skymat->GetFloat(VALUE_BAND_WIDTH);
}

float ChromaColorManager::ColorBandwidth() const
{
    return m_skymat->GetFloat(COLOR_SIMILARITY);
}

void ChromaColorManager::SetValueBand(float value)
{
    m_skymat->SetFloat(VALUE_BAND, value);
}

void ChromaColorManager::SetValueBandwidth(float value)
{
    m_skymat->SetFloat(VALUE_BAND_WIDTH, value);
}

void ChromaColorManager::SetColorBandwidth(float value)
{
    m_skymat->SetFloat(COLOR_SIMILARITY, value);
}

void ChromaColorManager::OnStart()
{
    // The copy must precede the writes below, or the restore would bring back edited values. One
    // that already exists is kept, because the material may have been changed since it was taken.
    if (!s_cachedSkyMaterial)
        s_cachedSkyMaterial = m_skymat->Clone();
    m_skymat->SetColor(CHROMA_COLOR, Color::White());
    SetValueBand(m_defaultValueMask);
    SetValueBandwidth(m_defaultMaskBandwidth);
    SetColorBandwidth(m_defaultColorMaskBandwidth);
    RenderSettings::Current().fogColor = m_skymat->GetColor(CHROMA_COLOR);
    if (m_aRCamera && m_aRCamera->GetCamera()) {
        m_aRCamera->GetCamera()->PreRender += {this, &ChromaColorManager::HandleColorSampling};
        // Remembered so that OnDestroy removes the handler only if it was added here; without a
        // camera, sample requests stay pending.
        m_isSubscribed = true;
    }
}

void ChromaColorManager::SampleColor(Vector2 samplePosition)
{
    m_samplePosition = samplePosition;
    m_sampleRequested = true;
}

void ChromaColorManager::HandleColorSampling()
{
    if (!m_sampleRequested)
        return;
    // Cleared before sampling, so a request is used up even when the picture turns out to be
    // missing.
    m_sampleRequested = false;
    OnSampleColor(m_samplePosition);
}

void ChromaColorManager::OnSampleColor(Vector2 samplePosition)
{
    const Ref<Texture> picture = m_aRCamera ? m_aRCamera->VideoFrameTexture() : nullptr;
    if (!picture) {
        Engine::LogWarning("Video feed dependency is returning a null value.");
        SetChromaColor(MISSING_PICTURE);
        return;
    }
    // The screen point is taken as the picture's pixel, without scaling between the two sizes.
    const int x = std::clamp(static_cast<int>(std::lround(samplePosition.x)), 0, picture->Width() - 1);
    // Rounding and clamping keep the index inside the picture: with a height of 1080, a y of 1500
    // reads row 1079 and a negative y reads row 0.
    const int y = std::clamp(static_cast<int>(std::lround(samplePosition.y)), 0, picture->Height() - 1);
    Color color = picture->GetPixel(x, y);
    color.a = 1;
    SetChromaColor(color);
    const Color32 bytes = Color32::From(color);
    Engine::LogInfo("Sampled color: #{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

void ChromaColorManager::SetChromaColor(Color color)
{
    m_skymat->SetColor(CHROMA_COLOR, color);
    RenderSettings::Current().fogColor = color;
}

void ChromaColorManager::RestoreMaterialProperties()
{
    if (!s_cachedSkyMaterial)
        return;
    if (m_skymat) {
        // The casts assign only the shader property part, so the material object stays the same
        // one for whatever refers to it. Colour and texture lie outside that part and are copied
        // separately.
        static_cast<ShaderProperties&>(*m_skymat) = static_cast<const ShaderProperties&>(*s_cachedSkyMaterial);
        m_skymat->color = s_cachedSkyMaterial->color;
        m_skymat->texture = s_cachedSkyMaterial->texture;
    }
    // Nothing else holds the copy now, so the asset is unloaded with the unused ones.
    s_cachedSkyMaterial = nullptr;
}

void ChromaColorManager::OnDestroy()
{
    // The handler goes first, so no later pre-render can write a sampled colour into the restored
    // material.
    if (m_isSubscribed && m_aRCamera && m_aRCamera->GetCamera())
        m_aRCamera->GetCamera()->PreRender -= {this, &ChromaColorManager::HandleColorSampling};
    m_isSubscribed = false;
    RestoreMaterialProperties();
}

} // namespace Tavro
