/*
 * Draws one camera's view in software, through a Rasterizer. Draw clears the area, walks the scene
 * to gather mesh parts and lights, sorts the parts, and then takes their triangles through
 * culling, shading, near clipping and projection. Debug lines and outline effects follow, on top
 * of the finished surfaces. The gathered lists hold plain pointers into the scene, which must stay
 * as it is until Draw ends, and nothing empties them, so each drawing needs a fresh pass.
 */
#include "app/drawing/CameraPass.h"

#include "engine/base/Log.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace Host {

namespace {

// The tolerances differ because the depths do: Project gives 1/w for a perspective camera and 1 -
// z for an orthographic one.
constexpr float PERSPECTIVE_TOLERANCE = 1e-4f;
constexpr float ORTHOGRAPHIC_TOLERANCE = 1e-6f;

/// Matrix4's own product lies in the library, which a debug build does not optimise.
Vector4 Apply(const Matrix4& matrix, Vector3 point)
{
    // The point is taken with w = 1, so the last column, the translation, is added whole.
    return matrix.columns[0] * point.x + matrix.columns[1] * point.y + matrix.columns[2] * point.z + matrix.columns[3];
}

/// A bit for each side of the visible box that the point is beyond.
int SidesBeyond(Vector4 p)
{
    // For (3, 0, 0) with w = 2 only x > w holds, which gives 2. Corners that share a bit are all
    // beyond the same side.
    return (p.x < -p.w) | (p.x > p.w) << 1 | (p.y < -p.w) << 2 | (p.y > p.w) << 3 | (p.z < -p.w) << 4
           | (p.z > p.w) << 5;
}

/// The tints of the material's shader laid over its colour, each by its float.
Color TintedColor(const Material& material, Color base)
{
    // The shader must not be null here; DrawItem checks that before it calls.
    for (const auto& [name, tint] : material.shader->tints) {
        // Each tint is laid over the result so far. With a tint alpha of 0.5, a float of 1 and an
        // opaque base, the share is 0.5 and the alpha 0.5 + 1 * 0.5 = 1, so the colours mix half
        // and half.
        const float share = std::clamp(material.GetFloat(name), 0.f, 1.f) * tint.a;
        const float alpha = share + base.a * (1 - share);
        // Both layers are fully transparent here, and the mix below would divide by zero.
        if (alpha <= 0)
            continue;
        const auto mix = [&](float over, float under) { return (over * share + under * base.a * (1 - share)) / alpha; };
        base = Color(mix(tint.r, base.r), mix(tint.g, base.g), mix(tint.b, base.b), alpha);
    }
    return base;
}

const Material& MaterialOf(const Renderer& renderer, int part)
{
    // Static because a reference to it is returned and kept in the items after this call.
    static const Material plain;
    if (renderer.materials.empty())
        return plain;
    // A mesh with more parts than materials uses the last one for the rest: with two materials,
    // part 3 gets number 1.
    const Ref<Material>& material = renderer.materials[std::min<size_t>(part, renderer.materials.size() - 1)];
    return material ? *material : plain;
}

} // namespace

// The camera's matrices, area and position are read once here, so a later change to them does not
// reach this pass. The camera and the rasterizer are held by reference and must outlive it.
CameraPass::CameraPass(const Camera& camera, Rasterizer& rasterizer)
    : m_camera(camera)
    , m_rasterizer(rasterizer)
    , m_worldToClip(camera.Projection() * camera.WorldToView())
    , m_area(camera.PixelRect())
    , m_eye(camera.GetTransform().Position())
    , m_forward(camera.GetTransform().Forward())
{
}

void CameraPass::Draw()
{
    // Colour is cleared for a solid background only, but depth for every mode other than Nothing.
    // A camera that clears only depth draws over the picture already there without being hidden by
    // it.
    if (m_camera.clear == CameraClear::SolidColor)
        m_rasterizer.Clear(m_area, m_camera.background);
    if (m_camera.clear != CameraClear::Nothing)
        m_rasterizer.ClearDepth();
    // A replaced image takes the place of everything that follows: scene, lines and effects.
    if (m_camera.ReplacedImage())
        return m_rasterizer.DrawPicture({m_area, m_camera.ReplacedImage().Get()});

    for (const Ref<SceneObject>& root : Scenes::AllRoots())
        Collect(*root, {});
    // Since false sorts before true, opaque parts come first, then queue and sorting order decide.
    // See-through parts are ordered by negated distance, so one at 9 (-9) is drawn before one at 4
    // (-4) and blends beneath it. The item's address comes last and settles ties in the order of
    // collection, which keeps equal parts from swapping places between frames.
    const auto turnOf = [](const Item* item) {
        return std::tuple(item->isSeeThrough, item->material->queue, item->renderer->sortingOrder,
                          item->isSeeThrough ? -item->distance : 0, item);
    };
    // Pointers are sorted rather than the items with their matrices. They point into m_items,
    // which must not grow from here on.
    std::vector<const Item*> order;
    for (const Item& item : m_items)
        order.push_back(&item);
    std::ranges::sort(order, {}, turnOf);
    for (const Item* item : order)
        Guarded([&] { DrawItem(*item); });
    for (const DebugLine& line : DebugLines::OfThisFrame()) {
        if (line.view == LineView::Game)
            DrawLine(line);
    }
    for (const Ref<Material>& effect : m_camera.Effects()) {
        if (effect)
            DrawEffect(*effect);
    }
}

const Texture* CameraPass::OutlinedTexture(const Material& effect)
{
    if (!effect.shader || effect.shader->outlineOf.empty())
        return nullptr;
    const std::string& name = effect.shader->outlineOf;
    // The material's own texture goes before a global one of the same name.
    const Ref<Texture> own = effect.GetTexture(name);
    return own ? own.Get() : ShaderProperties::Global().GetTexture(name).Get();
}

bool CameraPass::IsStateColored(const Material& material)
{
    const Shader* shader = material.shader.Get();
    // All four colours must be there, as DrawItem reads each of them; with one missing, the
    // surface is drawn in the ordinary way.
    return shader && !shader->stateOf.empty() && material.HasProperty(shader->coveredColor)
           && material.HasProperty(shader->visitedColor) && material.HasProperty(shader->revealedColor)
           && material.HasProperty(shader->claimedColor);
}

const Texture* CameraPass::StateTexture(const Material& material)
{
    if (!material.shader || material.shader->stateOf.empty())
        return nullptr;
    const Ref<Texture> own = material.GetTexture(material.shader->stateOf);
    return own ? own.Get() : ShaderProperties::Global().GetTexture(material.shader->stateOf).Get();
}

const Texture* CameraPass::BorderTexture(const Material& effect)
{
    if (!effect.shader || effect.shader->outlineBorder.empty())
        return nullptr;
    // Unlike the outlined texture, this one has no global fallback.
    return effect.GetTexture(effect.shader->outlineBorder).Get();
}

float CameraPass::BorderShift(const Material& effect)
{
    // A border texture also proves that there is a shader, which the next step reads.
    if (!BorderTexture(effect))
        return 0;
    // Only the fraction of a turn counts: time 10 at speed 0.25 is 2.5 turns and gives 0.5.
    // Rounding down keeps a negative speed in range too, as -0.3 becomes 0.7. A value that is not
    // finite gives 0.
    const float turns = Time::Now() * effect.GetFloat(effect.shader->outlineBorderSpeed);
    return std::isfinite(turns) ? turns - std::floor(turns) : 0;
}

/// Only an outlining shader is run as an effect; any other draws nothing here.
void CameraPass::DrawEffect(const Material& effect)
{
    // A texture found here means that the shader is set, so it is read below without another
    // check.
    const Texture* outlined = OutlinedTexture(effect);
    if (!outlined)
        return;
    m_rasterizer.DrawOutline({.area = m_area,
                              .outlined = outlined,
                              .color = effect.GetColor(effect.shader->outlineColor),
                              .threshold = effect.GetFloat(effect.shader->outlineThreshold),
                              .border = BorderTexture(effect),
                              .borderShift = BorderShift(effect),
                              .testsDepth = m_camera.depthTextureMode == DepthTextureMode::Depth});
}

// Goes through the whole tree before anything is drawn, because LightOn needs every lamp whichever
// object it hangs on. An inactive object takes its children out with it.
void CameraPass::Collect(const SceneObject& object, const Matrix4& parentToWorld)
{
    if (!object.IsActiveInHierarchy())
        return;
    // The matrix is handed down, so each object costs one product instead of a walk up to its
    // root.
    const Matrix4 toWorld = parentToWorld * object.GetTransform().LocalToParent();
    for (const auto& component : object.Components()) {
        if (!component->IsEnabled())
            continue;
        if (auto* renderer = dynamic_cast<Renderer*>(component.get()))
            AddItems(*renderer, toWorld);
        else if (const auto* light = dynamic_cast<Light*>(component.get()))
            m_lamps.push_back({light, toWorld.Position(), -light->GetTransform().Forward()});
    }
    for (const auto& child : object.ChildObjects())
        Collect(*child, toWorld);
}

void CameraPass::AddItems(Renderer& renderer, const Matrix4& toWorld)
{
    if (!m_camera.cullingMask.Contains(renderer.GetSceneObject().Layer())
        || renderer.shadows == ShadowMode::ShadowsOnly)
        return;
    const Mesh* mesh = renderer.Geometry(m_camera.GetTransform());
    // fmax gives the other argument when one is not a number, so a broken position counts as
    // distance 0. A NaN would leave the sort in Draw without a valid order.
    const float distance = std::fmax(Distance(toWorld.Position(), m_eye), 0.f);
    // Without a mesh the loop does not run and the renderer adds nothing.
    for (int part = 0; mesh && part < mesh->PartCount(); ++part) {
        const Material& material = MaterialOf(renderer, part);
        // The vertex colours of the whole mesh are looked at, so one see-through corner puts all
        // its parts among the see-through ones. The alpha of the texture is not considered.
        const bool isSeeThrough = material.color.a * renderer.color.a < 1
                                  || std::ranges::any_of(mesh->colors, [](Color color) { return color.a < 1; });
        if (Shows(material))
            m_items.push_back({&renderer, mesh, part, &material, toWorld, isSeeThrough, distance});
    }
}

bool CameraPass::Shows(const Material& material) const
{
    const std::string& tag = m_camera.ReplacementTag();
    if (!m_camera.ReplacementShader() || tag.empty())
        return true;
    // With a replacement shader and a tag, a material shows only if both shaders carry the tag
    // with the same value; a tag missing on either side hides it.
    const auto& wanted = m_camera.ReplacementShader()->tags;
    return material.shader && material.shader->tags.contains(tag) && wanted.contains(tag)
           && material.shader->tags.at(tag) == wanted.at(tag);
}

void CameraPass::DrawItem(const Item& item)
{
    const Mesh& mesh = *item.mesh;
    const Material& material = *item.material;
    const RenderSettings& settings = RenderSettings::Current();
    // What must never hide, as the player's figure behind the map's buildings, draws over what stands before it.
    Fill fill{.clip = m_area,
              .texture = material.texture.Get(),
              .testsDepth = !material.drawsOver,
              .depthTolerance = m_camera.isOrthographic ? ORTHOGRAPHIC_TOLERANCE : PERSPECTIVE_TOLERANCE,
              .fogColor = settings.fogColor,
              .fogDensity = settings.fogDensity};
    if (material.shader && !material.shader->keyedTexture.empty()) {
        fill.keyed = material.GetTexture(material.shader->keyedTexture).Get();
        fill.key = material.GetColor(material.shader->keyColor);
        fill.keyTolerance = material.GetFloat(material.shader->keyTolerance);
    }
    if (IsStateColored(material)) {
        const Shader& shader = *material.shader;
        fill.isStateColored = true;
        fill.states = StateTexture(material);
        fill.stateColors = {material.GetColor(shader.coveredColor), material.GetColor(shader.visitedColor),
                            material.GetColor(shader.revealedColor), material.GetColor(shader.claimedColor)};
    }
    const Matrix4 toClip = m_worldToClip * item.toWorld;
    // A mirrored object has a negative determinant, and its triangles wind the other way round.
    // This sign turns their normals back.
    const float handedness = Math::Sign(item.toWorld.Determinant());
    const Ref<Shader>& replacement = m_camera.ReplacementShader();
    // While the camera has a replacement shader, that one decides about lighting, not the
    // material's.
    const bool isUnlit = replacement ? replacement->isUnlit : material.IsUnlit();
    // A colour read from a vector is data for other shaders: it is drawn as it stands.
    const bool isColorVector = material.shader && !material.shader->colorVector.empty();
    const bool isTinted = material.shader && !material.shader->tints.empty();
    if (isColorVector || isTinted)
        fill.fogDensity = 0;
    const int layer = item.renderer->GetSceneObject().Layer();

    const std::span<const int> indices = mesh.Part(item.part);
    // One or two indices left over at the end are ignored.
    for (size_t first = 0; first + 2 < indices.size(); first += 3) {
        std::array<ClipCorner, 3> corners;
        std::array<Vector3, 3> world;
        // Starts with all bits set and keeps those that the three corners share. Corners with 2,
        // 10 and 2 leave 2, so the triangle lies wholly beyond one side and is dropped; 1, 2 and 0
        // leave 0, and it may still cross the view.
        int sidesBeyond = ~0;
        for (size_t i = 0; i < 3; ++i) {
            const Vector3 vertex = At(mesh.vertices, indices[first + i]);
            corners[i].position = Apply(toClip, vertex);
            world[i] = Apply(item.toWorld, vertex).XYZ();
            sidesBeyond &= SidesBeyond(corners[i].position);
        }
        const Vector3 normal = Cross(world[1] - world[0], world[2] - world[0]) * handedness;
        // Positive when the front is turned to the camera. An orthographic camera looks along one
        // direction everywhere, a perspective one from the eye to the corner. Zero means edge-on
        // or without area, and leaving those out also keeps the lighting below from dividing by a
        // normal of length zero.
        const float facing = -Dot(normal, m_camera.isOrthographic ? m_forward : world[0] - m_eye);
        if (sidesBeyond != 0 || facing == 0 || (facing < 0 && !material.IsDoubleSided()))
            continue;

        // Worked out once per triangle, with the light taken at its centre. There the normal is
        // divided by its length with the sign of `facing`, so the back of a double-sided surface
        // is lit by a normal turned towards the viewer: length 2 seen from behind divides by -2.
        Color shade = material.color * item.renderer->color;
        if (isColorVector) {
            const Vector4 value = material.GetVector(material.shader->colorVector);
            shade = Color(value.x, value.y, value.z, 1);
        } else if (isTinted)
            shade = TintedColor(material, shade);
        else if (!isUnlit)
            shade =
                shade
                * LightOn((world[0] + world[1] + world[2]) / 3, normal / std::copysign(normal.Length(), facing), layer);
        for (size_t i = 0; i < 3; ++i) {
            const int index = indices[first + i];
            // Without texture coordinates all corners get the material's offset.
            const Vector2 uv = mesh.uv.empty() ? Vector2() : At(mesh.uv, index);
            corners[i].uv = Scale(uv, material.textureScale) + material.textureOffset;
            corners[i].color = mesh.colors.empty() ? shade : shade * At(mesh.colors, index);
        }
        DrawClipped(corners, fill);
    }
}

/// As a strip one pixel wide, over everything else.
void CameraPass::DrawLine(const DebugLine& line)
{
    const Vector4 from = Apply(m_worldToClip, line.from);
    const Vector4 to = Apply(m_worldToClip, line.to);
    // The difference of the two projected ends, multiplied by both w so that nothing is divided,
    // then scaled to pixels so that the direction is right in an area that is not square.
    const Vector2 along = Scale((to * from.w - from * to.w).XYZ().XY(), m_area.Size()).Normalized();
    // The direction turned by a quarter, in clip units. These span 2 across the area, so 1 / width
    // is half a pixel, and one step to each side makes a whole pixel. The factor w in `corner`
    // cancels the later division.
    const Vector4 aside{-along.y / m_area.width, along.x / m_area.height};
    const auto corner = [&](Vector4 end, float side) { return ClipCorner{end + aside * end.w * side, {}, line.color}; };
    DrawClipped({corner(from, -1), corner(from, 1), corner(to, 1)}, {m_area});
    DrawClipped({corner(from, -1), corner(to, 1), corner(to, -1)}, {m_area});
}

Color CameraPass::LightOn(Vector3 point, Vector3 normal, int layer) const
{
    const RenderSettings& settings = RenderSettings::Current();
    const Color pole = normal.y > 0 ? settings.ambientSky : settings.ambientGround;
    // The normal must have length 1. A level one takes the equator's colour and an upright one the
    // pole's; y = -0.5 lies halfway between equator and ground.
    Color sum = Lerp(settings.ambientEquator, pole, std::abs(normal.y)) * settings.ambientIntensity;
    for (const auto& [light, position, towardsLight] : m_lamps) {
        if (!light->cullingMask.Contains(layer))
            continue;
        // A lamp that is not directional shines all round and fades evenly with distance: with a
        // range of 10, a point 4 away gets 0.6.
        const float strength = light->kind == LightKind::Directional
                                   ? Dot(normal, towardsLight)
                                   : Dot(normal, (position - point).Normalized())
                                         * Math::InverseLerp(light->range, 0, Distance(position, point));
        // A surface turned away from a light gets nothing from it, rather than being darkened.
        sum = sum + light->color * light->intensity * std::max(strength, 0.f);
    }
    // An alpha of 1 leaves the surface's own alpha unchanged when its shade is multiplied by this.
    return sum.WithAlpha(1);
}

/// Cuts off what lies before the near plane; the rasterizer sees to the sides.
void CameraPass::DrawClipped(const std::array<ClipCorner, 3>& triangle, const Fill& fill)
{
    // One plane cuts a triangle into at most four corners. The cut is made before Project, whose
    // division by w would put points behind the eye in the wrong place.
    std::array<Corner, 4> kept;
    size_t count = 0;
    for (size_t i = 0; i < 3; ++i) {
        const ClipCorner& from = triangle[i];
        const ClipCorner& to = triangle[(i + 1) % 3];
        const float fromInside = from.position.z + from.position.w;
        const float toInside = to.position.z + to.position.w;
        if (fromInside >= 0)
            kept[count++] = Project(from);
        if ((fromInside >= 0) != (toInside >= 0)) {
            // The share of the edge up to the plane z = -w: with 3 inside and -1 outside, t is 3 /
            // 4.
            const float t = fromInside / (fromInside - toInside);
            kept[count++] =
                Project({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t), Lerp(from.color, to.color, t)});
        }
    }
    // The fan starts at the farthest corner: what is interpolated from there is exact where it matters most.
    std::rotate(kept.begin(), std::ranges::min_element(kept.begin(), kept.begin() + count, {}, &Corner::nearness),
                kept.begin() + count);
    // Four corners give the triangles 0 1 2 and 0 2 3. With none kept, nothing is drawn.
    for (size_t i = 2; i < count; ++i)
        m_rasterizer.DrawTriangle(kept[0], kept[i - 1], kept[i], fill);
}

Corner CameraPass::Project(const ClipCorner& corner) const
{
    const float inverseW = 1 / corner.position.w;
    // From -1..1 to 0..1 across the area: 0.5 becomes 0.75, which is pixel 300 of an area 400 wide
    // that starts at 0.
    const Vector2 inArea = (corner.position.XYZ().XY() * inverseW + Vector2::One()) / 2;
    // The last value grows towards the viewer for both kinds of camera, so the rasterizer can
    // compare depths in one way.
    return {m_area.Min() + Scale(inArea, m_area.Size()), corner.uv, corner.color, inverseW,
            m_camera.isOrthographic ? 1 - corner.position.z : inverseW};
}

} // namespace Host
