#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Asset.h"

#include <map>
#include <vector>

namespace Engine {

/// How a material's surface is drawn.
class Shader final : public Asset {
public:
    static void Describe(TypeBuilder<Shader>& type);
    /// The built-in shader of that name, such as "Map/Outline" for the file "shaders/Map/Outline.json"; empty if
    /// there is none.
    static Ref<Shader> Find(std::string_view name);

    std::map<std::string, std::string> tags;
    /// A keying shader shows, wherever the main texture's colour lies within the material's float `keyTolerance` of
    /// its colour `keyColor`, the material's texture `keyedTexture` as it covers the screen. Empty: no keying.
    std::string keyedTexture;
    std::string keyColor;
    std::string keyTolerance;
    /// A surface takes its colour, opaque and neither lit nor fogged, from the material's vector of that name.
    std::string colorVector;
    /// A surface shows, over the material's colour, each of these colours by as much as the material's float of its
    /// name (from 0 to 1, scaling the colour's alpha), neither lit nor fogged: clear where every float is 0.
    std::map<std::string, Color> tints;
    /// As a camera's effect, the shader outlines the areas of the texture `outlineOf` (the material's, or else the
    /// global one) whose red reaches the material's float `outlineThreshold`, in its colour `outlineColor`, over
    /// what the camera saw. The material's texture `outlineBorder`, when set, tints the line: it runs along the
    /// screen's diagonal, scrolled by the material's float `outlineBorderSpeed` in turns a second, and across the line.
    /// A camera that keeps its depth for effects shows the line only faintly where it saw something nearer than the
    /// outlined texture's own surface.
    std::string outlineOf;
    std::string outlineColor;
    std::string outlineThreshold;
    std::string outlineBorder;
    std::string outlineBorderSpeed;
    /// A surface takes its colour, under the light, from the regions' state where each of its pixels lies: the texture
    /// `stateOf` (the material's, or else the global one) covers the screen and holds in blue, green and red how far
    /// the region there is visited, revealed and claimed, and the material's colours `coveredColor`, `visitedColor`,
    /// `revealedColor` and `claimedColor` are blended by it in that order. Until those colours are set the surface
    /// keeps its own.
    std::string stateOf;
    std::string coveredColor;
    std::string visitedColor;
    std::string revealedColor;
    std::string claimedColor;
    bool isUnlit = false;
    bool isDoubleSided = false;
    bool isCompiled = false; ///< Set by a warm-up.
};

/// Shaders to be compiled before they are first drawn.
class ShaderVariantCollection final : public Asset {
public:
    static void Describe(TypeBuilder<ShaderVariantCollection>& type);

    bool IsWarmedUp() const { return m_isWarmedUp; }
    void WarmUp();

    std::vector<Ref<Shader>> shaders;

private:
    bool m_isWarmedUp = false;
};

} // namespace Engine
