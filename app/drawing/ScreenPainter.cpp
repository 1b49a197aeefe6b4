/*
 * Puts the whole screen together: cameras that render into textures first, then the cameras that
 * draw on the screen, the UI and any playing video. Paint does all of this on each call.
 * PaintIfChanged first folds everything a picture depends on into a 64-bit print and repaints only
 * where the print differs from the one kept from last time. Both build the UI before anything
 * else, because painting and the prints read its batches. One Rasterizer serves all targets and
 * keeps their depths between calls.
 */
#include "app/drawing/ScreenPainter.h"

#include "app/drawing/CameraPass.h"
#include "engine/base/Files.h"
#include "engine/debug/DebugLines.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/Png.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/Screen.h"
#include "engine/ports/VideoPlayer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace Host {

namespace {

constexpr Color VIDEO_BACKGROUND{0.02f, 0.03f, 0.06f};
constexpr Color VIDEO_PROGRESS{0.23f, 0.82f, 0.74f};
constexpr float VIDEO_PROGRESS_PIXELS = 6;

/// What a keying shader shows through its material's texture, if any.
const Texture* KeyedTexture(const Material& material)
{
    return material.shader && !material.shader->keyedTexture.empty()
               ? material.GetTexture(material.shader->keyedTexture).Get()
               : nullptr;
}

/// Folds what a picture is drawn from into one number.
class Print {
public:
    // The raw bytes count, so a pointer is told apart by its address alone and 0 differs from -0.
    template <class T>
        requires std::is_trivially_copyable_v<T>
    void Add(const T& value)
    {
        AddBytes(std::as_bytes(std::span(&value, 1)));
    }

    template <class T>
    void AddAll(std::span<const T> values)
    {
        Add(values.size());
        AddBytes(std::as_bytes(values));
    }

    void AddTexture(const Texture* texture)
    {
        // The address tells which texture it is and the revision tells its state. Pixels are not
        // read, so a change to them shows only through the revision.
        Add(static_cast<const void*>(texture));
        if (texture)
            Add(texture->Revision());
    }

    /// A mesh counts by where its data lie; that of particles, rebuilt in place each frame, by the data too.
    void AddMesh(const Mesh* mesh, bool isRebuiltInPlace)
    {
        Add(static_cast<const void*>(mesh));
        if (!mesh)
            return;
        // Sizes and addresses are cheap to fold, whatever the size of the mesh, so large scenery
        // can be checked without reading its vertices.
        for (const size_t size : {mesh->vertices.size(), mesh->colors.size(), mesh->uv.size(), mesh->triangles.size()})
            Add(size);
        for (const void* data :
             {static_cast<const void*>(mesh->vertices.data()), static_cast<const void*>(mesh->colors.data()),
              static_cast<const void*>(mesh->triangles.data())})
            Add(data);
        if (!isRebuiltInPlace)
            return;
        AddAll(std::span<const Vector3>(mesh->vertices));
        AddAll(std::span<const Color>(mesh->colors));
    }

    // Whatever a camera's drawing reads from a material has to be folded in here as well.
    // Otherwise a change to it leaves the old picture standing.
    void AddMaterial(const Material* material)
    {
        Add(static_cast<const void*>(material));
        if (!material)
            return;
        Add(material->color);
        AddTexture(material->texture.Get());
        AddTexture(KeyedTexture(*material));
        // A keying shader shows another picture where the key matches: a new key or tolerance changes what shows.
        if (material->shader && !material->shader->keyedTexture.empty()) {
            Add(material->GetColor(material->shader->keyColor));
            Add(material->GetFloat(material->shader->keyTolerance));
        }
        Add(material->textureScale);
        Add(material->textureOffset);
        Add(material->queue);
        if (material->shader && !material->shader->colorVector.empty())
            Add(material->GetVector(material->shader->colorVector));
        if (material->shader) {
            // Only the tints' values are added. Their names belong to the shader.
            for (const auto& [name, tint] : material->shader->tints)
                Add(material->GetFloat(name));
        }
        // A surface coloured by the regions' state changes with the state's texture and with its four colours.
        if (CameraPass::IsStateColored(*material)) {
            const Shader& shader = *material->shader;
            AddTexture(CameraPass::StateTexture(*material));
            for (const std::string* name :
                 {&shader.coveredColor, &shader.visitedColor, &shader.revealedColor, &shader.claimedColor})
                Add(material->GetColor(*name));
        }
    }

    /// An effect counts by its colour and threshold, by what it outlines and by its border where it has scrolled to.
    void AddEffect(const Material& effect)
    {
        Add(static_cast<const void*>(&effect));
        AddTexture(CameraPass::OutlinedTexture(effect));
        AddTexture(CameraPass::BorderTexture(effect));
        // A border that scrolls gives another shift, hence another print, so its camera is painted
        // again as the line moves.
        Add(CameraPass::BorderShift(effect));
        if (!effect.shader)
            return;
        Add(effect.GetColor(effect.shader->outlineColor));
        Add(effect.GetFloat(effect.shader->outlineThreshold));
    }

    /// Only what the camera draws or what lights counts, where it stands in the world.
    void AddObject(const SceneObject& object, const Camera& viewer, const Matrix4& parentToWorld = {})
    {
        // Returning here leaves out the children too, since they are reached only from the end of
        // this method.
        if (!object.IsActiveInHierarchy())
            return;
        // The parent's matrix stands on the left, so the local placement applies first: a child at
        // x = 2 under a parent moved to x = 10 ends up at x = 12. Moving a parent thus changes the
        // print of everything below it.
        const Matrix4 toWorld = parentToWorld * object.GetTransform().LocalToParent();
        for (const auto& component : object.Components()) {
            if (!component->IsEnabled())
                continue;
            if (auto* renderer = dynamic_cast<Renderer*>(component.get())) {
                // Skips just this renderer. Lights on the same object still count, and so do its
                // children, which may be on a layer that the camera draws.
                if (!viewer.cullingMask.Contains(object.Layer()))
                    continue;
                Add(static_cast<const void*>(renderer));
                Add(toWorld);
                Add(object.Layer());
                Add(renderer->color);
                Add(renderer->sortingOrder);
                // The geometry is asked for with the viewer's transform, so a shape that depends
                // on the viewer is folded in as this camera sees it.
                AddMesh(renderer->Geometry(viewer.GetTransform()),
                        dynamic_cast<const ParticleSystem*>(renderer) != nullptr);
                for (const Ref<Material>& material : renderer->materials)
                    AddMaterial(material.Get());
            } else if (const auto* light = dynamic_cast<const Light*>(component.get())) {
                Add(static_cast<const void*>(light));
                Add(toWorld);
                Add(light->kind);
                Add(light->color);
                Add(light->intensity);
                Add(light->range);
                Add(light->cullingMask);
            }
        }
        for (const auto& child : object.ChildObjects())
            AddObject(*child, viewer, toWorld);
    }

    uint64_t Value() const { return m_value; }

private:
    void AddBytes(std::span<const std::byte> bytes)
    {
        const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // Multiplying after each step makes the order count, so the same values added in another
        // order give another print. Overflow simply wraps in unsigned arithmetic. The standard
        // hash is only sure to repeat within one run, so prints must not be stored beyond it.
        m_value = (m_value ^ std::hash<std::string_view>{}(text)) * PRIME;
    }

    static constexpr uint64_t PRIME = 0x100000001b3;
    uint64_t m_value = 0xcbf29ce484222325;
};

} // namespace

const Texture& ScreenPainter::Paint()
{
    // The batches have to be ready before PaintBuilt reaches the UI. This path neither reads nor
    // updates the kept prints, so a later PaintIfChanged still compares with its own last picture.
    m_ui.Build();
    PaintBuilt(Camera::TakeUnpainted());
    ForgetDepthsOfGoneTargets();
    return m_screen;
}

const Texture* ScreenPainter::PaintIfChanged()
{
    m_ui.Build();
    // A camera that renders into a texture renders every frame; it is left out when what it sees stays the same, or
    // when nothing on the screen shows its texture.
    const std::set<const Texture*> shown = ShownTextures();
    for (const Ref<Camera>& camera : Camera::TakeUnpainted()) {
        // A camera skipped here keeps its old entry in m_rendered, so once its texture shows again
        // the print decides whether the old picture still holds.
        if (!shown.contains(camera->targetTexture.Get()))
            continue;
        const uint64_t print = ViewPrint(*camera);
        Rendered& rendered = m_rendered[camera.Get()];
        // The revision is compared as well, because something other than this camera may have
        // written into the texture since, while the camera's view stayed the same.
        if (rendered.print == print && rendered.revision == camera->targetTexture->Revision())
            continue;
        PaintInto(*camera);
        // The revision is read after painting, so that a change made by the painting itself is not
        // taken for someone else's.
        rendered = {print, camera->targetTexture->Revision()};
    }
    // Entries are keyed by the camera's address. Without this, a new camera at the address of a
    // gone one could inherit its print and go unpainted.
    std::erase_if(m_rendered, [](const auto& entry) { return !IsLive(entry.first); });
    ForgetDepthsOfGoneTargets();

    // Taken after the cameras above have painted, since it includes the revisions of the textures
    // that surfaces and the UI show.
    const uint64_t print = ScreenPrint();
    if (m_painted == print)
        return nullptr;
    // The cameras that render into textures are already dealt with, so none are passed on.
    PaintBuilt({});
    m_painted = print;
    return &m_screen;
}

std::set<const Texture*> ScreenPainter::ShownTextures() const
{
    std::set<const Texture*> shown;
    for (const UiBatch& batch : m_ui.Batches())
        shown.insert(batch.texture);
    // Counts a material's textures without asking whether any camera sees the surface. At worst a
    // texture is painted that nobody looks at.
    for (const Ref<Renderer>& renderer : Scenes::FindComponents<Renderer>()) {
        for (const Ref<Material>& material : renderer->materials) {
            if (!material)
                continue;
            shown.insert(material->texture.Get());
            if (const Texture* keyed = KeyedTexture(*material))
                shown.insert(keyed);
            if (CameraPass::IsStateColored(*material))
                shown.insert(CameraPass::StateTexture(*material));
        }
    }
    // What a camera's effect outlines counts as shown while that camera paints.
    for (const Ref<Camera>& camera : Camera::All()) {
        for (const Ref<Material>& effect : camera->Effects()) {
            if (const Texture* outlined = effect ? CameraPass::OutlinedTexture(*effect) : nullptr)
                shown.insert(outlined);
        }
    }
    return shown;
}

void ScreenPainter::ForgetDepthsOfGoneTargets()
{
    // The screen is listed because its depths are set aside whenever a camera's texture becomes
    // the target. Cameras without a texture add a null, which matches no kept entry.
    std::set<const Texture*> targets{&m_screen};
    for (const Ref<Camera>& camera : Camera::All())
        targets.insert(camera->targetTexture.Get());
    m_rasterizer.KeepDepthsOf(targets);
}

bool ScreenPainter::IsLive(const Camera* camera)
{
    // Only addresses are compared and the pointer is not followed, so it may belong to a camera
    // that no longer exists.
    return std::ranges::any_of(Camera::All(), [&](const Ref<Camera>& each) { return each.Get() == camera; });
}

uint64_t ScreenPainter::ViewPrint(const Camera& camera)
{
    Print print;
    const RenderSettings& settings = RenderSettings::Current();
    for (const Color color : {settings.ambientSky, settings.ambientEquator, settings.ambientGround, settings.fogColor})
        print.Add(color);
    print.Add(settings.ambientIntensity);
    print.Add(settings.fogDensity);
    // One matrix covers both the lens and the placement, so moving, turning or zooming the camera
    // changes the print.
    print.Add(camera.Projection() * camera.WorldToView());
    print.Add(camera.PixelRect());
    print.Add(camera.clear);
    print.Add(camera.depthTextureMode);
    print.Add(camera.background);
    print.Add(camera.cullingMask);
    print.AddTexture(camera.ReplacedImage().Get());
    for (const Ref<Material>& effect : camera.Effects()) {
        if (effect)
            print.AddEffect(*effect);
    }
    for (const Ref<SceneObject>& root : Scenes::AllRoots())
        print.AddObject(*root, camera);
    // Debug lines are part of each camera's print, so a line that appears, moves or goes away
    // repaints the view.
    print.AddAll(DebugLines::OfThisFrame());
    return print.Value();
}

uint64_t ScreenPainter::ScreenPrint() const
{
    Print print;
    print.Add(Screen::Size());
    for (const Ref<Camera>& camera : Camera::All()) {
        // Cameras with a texture are left out, since their work reaches the screen only through
        // surfaces or UI that show the texture, and those count its revision.
        if (!camera->targetTexture)
            print.Add(ViewPrint(*camera));
    }
    print.AddAll(m_ui.Vertices());
    for (const UiBatch& batch : m_ui.Batches()) {
        print.AddTexture(batch.texture);
        print.Add(batch.vertexCount);
    }
    for (const Ref<VideoPlayer>& player : Scenes::FindComponents<VideoPlayer>()) {
        print.Add(player->IsPlaying());
        // The progress bar follows the position, so a video that advances makes the screen
        // repaint.
        print.Add(player->Position());
    }
    return print.Value();
}

void ScreenPainter::PaintInto(const Camera& camera)
{
    // Has to come first, as the pass draws into whatever target the rasterizer holds. It also
    // empties the depths, so nothing from the last picture hides this one. The camera must have a
    // target texture.
    m_rasterizer.SetTarget(*camera.targetTexture);
    CameraPass(camera, m_rasterizer).Draw();
}

void ScreenPainter::PaintBuilt(const std::vector<Ref<Camera>>& unpainted)
{
    // These come before the screen's cameras, so that a surface showing such a texture gets this
    // frame's picture.
    for (const Ref<Camera>& camera : unpainted)
        PaintInto(*camera);

    // Resizing must come before SetTarget, which takes hold of the pixels and the size. Done
    // afterwards, it would leave the rasterizer with the old storage.
    if (m_screen.Size() != Vector2Int{Screen::Width(), Screen::Height()})
        m_screen.Resize(Screen::Width(), Screen::Height());
    m_rasterizer.SetTarget(m_screen);
    m_rasterizer.Clear(Rect::FromMinMax({}, Screen::Size()), Color::Black());
    for (const Ref<Camera>& camera : Camera::All()) {
        if (!camera->targetTexture)
            CameraPass(*camera, m_rasterizer).Draw();
    }
    // A display has no alpha, whatever the cameras cleared it with.
    for (Color32& pixel : m_screen.WritablePixels())
        pixel.a = 255;
    PaintUi();
    PaintVideos();
}

/// A playing video fills the screen, over everything else. Nothing here decodes a clip, so it shows as a dark screen
/// with its progress along the bottom edge.
void ScreenPainter::PaintVideos()
{
    const Vector2 size = Screen::Size();
    for (const Ref<VideoPlayer>& player : Scenes::FindComponents<VideoPlayer>()) {
        // The length is tested as a negation, so zero and NaN are both skipped before the division
        // below.
        if (!player->IsPlaying() || !(player->Length() > 0))
            continue;
        // The clamp keeps the bar on the screen if the position runs past the end. At 30 of 120
        // seconds the share is 0.25, or 480 pixels of a screen 1920 wide.
        const float played = std::clamp(player->Position() / player->Length(), 0.f, 1.f);
        m_rasterizer.Clear(Rect::FromMinMax({}, size), VIDEO_BACKGROUND);
        m_rasterizer.Clear(Rect::FromMinMax({}, {size.x * played, VIDEO_PROGRESS_PIXELS}), VIDEO_PROGRESS);
    }
}

void ScreenPainter::PaintUi()
{
    // The corners keep the default inverseW of 1, so texture coordinates run evenly across a
    // triangle without perspective.
    const auto corner = [vertices = m_ui.Vertices()](size_t index) {
        return Corner{vertices[index].position, vertices[index].uv, vertices[index].color};
    };
    for (const UiBatch& batch : m_ui.Batches()) {
        // The values fill the first two members of Fill by position, so clip and texture must stay
        // first and in that order. Depth testing and fog keep their defaults, which are off.
        const Fill fill{Rect::FromMinMax({}, Screen::Size()), batch.texture};
        // Three vertices in a row make one triangle, so a batch's count must be a multiple of
        // three. Later triangles cover earlier ones, since only the order decides here.
        for (size_t i = batch.firstVertex; i < batch.firstVertex + batch.vertexCount; i += 3)
            m_rasterizer.DrawTriangle(corner(i), corner(i + 1), corner(i + 2), fill);
    }
}

void SaveScreenshot(const std::filesystem::path& file)
{
    // A painter of its own starts without kept prints or depths. It has to live until the encoding
    // is done, because Paint returns a reference to its member.
    ScreenPainter painter;
    Files::Write(file, Png::Encode(painter.Paint()));
}

void CaptureScreen(Texture& into)
{
    ScreenPainter painter;
    const Texture& screen = painter.Paint();
    into.Resize(screen.Width(), screen.Height());
    // Copies the pixels out, since the painted screen goes away with the painter at the end of
    // this function. The texture was resized just before so that their number fits.
    into.SetPixels({screen.Pixels().begin(), screen.Pixels().end()});
}

} // namespace Host
