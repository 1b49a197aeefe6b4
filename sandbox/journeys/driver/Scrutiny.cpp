#include "sandbox/journeys/driver/Scrutiny.h"

#include "core/localization/LocalizationManager.h"
#include "di/Context.h"
#include "engine/base/Text.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/input/Screen.h"
#include "engine/ui/Surfaces.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/widgets/TextField.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/kit/halvorn/HalvornParts.h"
#include "ui/screens/UIManager.h"
#include "ui/screens/UIViewController.h"

#include <unordered_map>

namespace Sandbox {

namespace {

constexpr float FAINTEST_ALPHA = 0.01f;
/// Pixels that a text may stand over its frame's edge, for rounding.
constexpr float SPILL_PIXELS = 1;
constexpr std::string_view ID_MARK = "ID_";

bool IsIdCharacter(char character)
{
    return (character >= 'A' && character <= 'Z') || (character >= '0' && character <= '9') || character == '_';
}

/// A text id such as ID_SHOP_TITLE standing in the text as a word of its own.
std::optional<std::string> IdWithin(std::string_view text)
{
    for (size_t at = text.find(ID_MARK); at != std::string_view::npos; at = text.find(ID_MARK, at + 1)) {
        if (at > 0 && IsIdCharacter(text[at - 1]))
            continue;
        size_t end = at + ID_MARK.size();
        while (end < text.size() && IsIdCharacter(text[end]))
            ++end;
        if (end > at + ID_MARK.size() + 1)
            return std::string(text.substr(at, end - at));
    }
    return {};
}

/// In English every text must be there, unless a bundle of them could not be downloaded.
bool ExpectsEveryText()
{
    const Ref<Tavro::LocalizationManager> texts = Tavro::LocalizationManager::Instance();
    return texts && texts->ChosenLanguage() == Tavro::Language::LANGUAGE_EN && !texts->LacksBundles();
}

std::string Quoted(std::string_view text)
{
    std::string line(text);
    std::ranges::replace(line, '\n', ' ');
    return fmt::format("\"{:.80}\"", line);
}

bool Within(Rect inner, Rect outer)
{
    return inner.x >= outer.x - SPILL_PIXELS && inner.y >= outer.y - SPILL_PIXELS
           && inner.XMax() <= outer.XMax() + SPILL_PIXELS && inner.YMax() <= outer.YMax() + SPILL_PIXELS;
}

Rect Union(Rect one, Rect other)
{
    return Rect::FromMinMax(Min(one.Min(), other.Min()), Max(one.Max(), other.Max()));
}

/// Looks at the texts drawn from `first` on.
void AddTextFaults(std::span<const Surface> surfaces, size_t first, std::vector<std::string>& faults)
{
    const bool isEnglish = ExpectsEveryText();
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    std::unordered_map<const Drawable*, size_t> indexes;
    for (size_t index = first; index < surfaces.size(); ++index)
        indexes.emplace(surfaces[index].drawable, index);
    for (const VisibleText& text : UiSurvey::Take().texts) {
        const Label& label = *text.label;
        const auto found = indexes.find(&label);
        if (text.isCovered || found == indexes.end())
            continue;
        const std::string path = label.GetSceneObject().Path();
        if (const auto id = isEnglish ? IdWithin(text.text) : std::nullopt) {
            faults.push_back(fmt::format("The text id {} is shown in {}", *id, path));
            continue;
        }
        // A field's typed text scrolls within it, and one that elides ends in an ellipsis.
        if (label.Elides() || label.GetComponentInParent<TextField>())
            continue;
        if (!text.fits || label.CutsWords()) {
            faults.push_back(fmt::format("{} does not fit its frame {}", Quoted(text.text), path));
            continue;
        }
        // A text within a list's mask may lie partly beyond the screen while the list is scrolled; so may a world's.
        const Surface& surface = surfaces[found->second];
        if (surface.projection.camera || surface.clip != screen)
            continue;
        if (!Within(surface.projection.BoundsOf(label.TextBounds()), screen))
            faults.push_back(fmt::format("{} runs off the screen in {}", Quoted(text.text), path));
    }
}

bool IsSeen(Rect area)
{
    return area.width > 0 && area.height > 0;
}

/// A picture pulled out of its shape: a gem drawn as an ellipse, a face as a wide mask.
void AddShapeFaults(std::span<const Surface> surfaces, size_t first, std::vector<std::string>& faults)
{
    constexpr float MOST_STRETCH = 1.05f;
    for (const Surface& surface : surfaces.subspan(first)) {
        if (!surface.drawable || surface.tint.a < FAINTEST_ALPHA || !IsSeen(surface.VisibleBounds()))
            continue;
        const std::optional<float> stretch = surface.drawable->Stretch(surface.rect);
        if (stretch && (*stretch > MOST_STRETCH || *stretch < 1 / MOST_STRETCH))
            faults.push_back(fmt::format("The picture in {} is drawn {:.2f} times as wide as its shape",
                                         surface.object->Path(), *stretch));
    }
}

/// A 3-D view's model stands whole in its frame and fills its middle: it is neither cut by an edge nor pushed
/// against one with the rest of the frame left empty, nor a small figure in a strip far wider than it, filling the
/// strip's height and little of its width.
void AddFramingFaults(std::span<const Surface> surfaces, size_t first, std::vector<std::string>& faults)
{
    constexpr float MOST_EMPTY = 1.f / 3;
    // A model stands taller than it is wide, so a frame about as wide as it is high leaves more room beside it.
    constexpr float MOST_EMPTY_BESIDE = 0.4f;
    for (const Surface& surface : surfaces.subspan(first)) {
        const auto* image = dynamic_cast<const Nerin::HalvornImage*>(surface.drawable);
        if (!image || surface.tint.a < FAINTEST_ALPHA || !IsSeen(surface.VisibleBounds()) || !image->GetTexture())
            continue;
        const Ref<Nerin::Halvorn> view = image->GetComponent<Nerin::Halvorn>();
        const std::optional<Rect> drawn = view ? view->DrawnBounds() : std::nullopt;
        if (!drawn)
            continue;
        const Vector2 texel{1.f / static_cast<float>(image->GetTexture()->Width()),
                            1.f / static_cast<float>(image->GetTexture()->Height())};
        const std::string path = surface.object->Path();
        if (drawn->x < texel.x || drawn->y < texel.y || drawn->XMax() > 1 - texel.x || drawn->YMax() > 1 - texel.y)
            faults.push_back(fmt::format("The model in {} touches its frame's edge", path));
        else if (drawn->y > MOST_EMPTY || 1 - drawn->YMax() > MOST_EMPTY)
            faults.push_back(fmt::format("The model in {} leaves {:.0f}% of its frame empty above it and {:.0f}% below",
                                         path, (1 - drawn->YMax()) * 100, drawn->y * 100));
        else if (drawn->x > MOST_EMPTY_BESIDE || 1 - drawn->XMax() > MOST_EMPTY_BESIDE)
            faults.push_back(fmt::format("The model in {} leaves {:.0f}% of its frame empty at its left and {:.0f}% at "
                                         "its right",
                                         path, drawn->x * 100, (1 - drawn->XMax()) * 100));
    }
}

/// Where a screen's own surfaces lie in the order of drawing, and the area they cover.
struct Layer {
    Ref<Tavro::UIViewController> controller;
    std::vector<size_t> drawn; ///< Indexes of its own visible surfaces, back to front.
    Rect area;
    int order = 0;
};

/// The open screens that block what is under them, in the order they loaded, with what each draws itself.
std::vector<Layer> LayersOf(std::span<const Surface> surfaces)
{
    const Ref<Tavro::UIManager> manager =
        Contexts::Root() ? Contexts::Root()->TryResolve<Tavro::IUIManager>().As<Tavro::UIManager>() : nullptr;
    if (!manager)
        return {};
    std::vector<Layer> layers;
    std::unordered_map<const SceneObject*, size_t> byObject;
    for (const Ref<Tavro::UIViewController>& controller : manager->ViewControllers()) {
        if (controller && controller->ViewIsBlocked() && !byObject.contains(&controller->GetSceneObject())) {
            byObject.emplace(&controller->GetSceneObject(), layers.size());
            layers.push_back({controller});
        }
    }
    for (size_t index = 0; index < surfaces.size(); ++index) {
        const Surface& surface = surfaces[index];
        if (!surface.drawable || surface.tint.a < FAINTEST_ALPHA)
            continue;
        for (const SceneObject* object = surface.object; object; object = object->ParentObject()) {
            const auto found = byObject.find(object);
            if (found == byObject.end())
                continue;
            Layer& layer = layers[found->second];
            layer.area = layer.drawn.empty() ? surface.VisibleBounds() : Union(layer.area, surface.VisibleBounds());
            layer.drawn.push_back(index);
            layer.order = surface.order;
            break;
        }
    }
    std::erase_if(layers, [](const Layer& layer) { return layer.drawn.empty(); });
    return layers;
}

/// A screen that loaded after another must cover it, unless the other stands on a canvas of a higher order, as the
/// important screens and the tutorials' overlays do by design, whenever they came.
void AddLayerFaults(std::span<const Surface> surfaces, std::span<const Layer> layers, std::vector<std::string>& faults)
{
    for (size_t later = 1; later < layers.size(); ++later) {
        const Layer& top = layers[later];
        for (size_t earlier = 0; earlier < later; ++earlier) {
            const Layer& under = layers[earlier];
            if (under.order > top.order)
                continue;
            const bool isOver = std::ranges::any_of(under.drawn, [&](size_t index) {
                return index > top.drawn.front() && surfaces[index].VisibleBounds().Overlaps(top.area);
            });
            if (isOver)
                faults.push_back(fmt::format("{} is drawn under {}, which was there before it",
                                             TypeOf(*top.controller).Name(), TypeOf(*under.controller).Name()));
        }
    }
}

void Mix(uint64_t& digest, uint64_t value)
{
    digest = (digest ^ value) * 0x100000001b3ull;
}

uint64_t Quantised(float value, float step)
{
    return static_cast<uint64_t>(static_cast<int64_t>(std::lround(value / step)));
}

/// The world's ambient light and fog, which fade at a change of scene or of the region's threat: the world darkens
/// or brightens under a screen that stands still.
void MixAir(uint64_t& digest)
{
    constexpr float COLOUR_STEP = 1.f / 256;
    constexpr float FOG_DENSITY_STEP = 1e-5f;
    const RenderSettings& air = RenderSettings::Current();
    for (const Color& colour : {air.ambientSky, air.ambientEquator, air.ambientGround, air.fogColor}) {
        for (const float channel : {colour.r, colour.g, colour.b})
            Mix(digest, Quantised(channel, COLOUR_STEP));
    }
    Mix(digest, Quantised(air.ambientIntensity, COLOUR_STEP));
    Mix(digest, Quantised(air.fogDensity, FOG_DENSITY_STEP));
}

} // namespace

std::vector<std::string> Scrutiny::FaultsOnScreen()
{
    SurfaceList list;
    const std::span<const Surface> surfaces = list.Collect();
    const std::vector<Layer> layers = LayersOf(surfaces);
    // What lies under a screen that covers the whole screen, or under a modal's dimmed backdrop, is hidden or dimmed.
    const Rect screen = Rect::FromMinMax({}, Screen::Size());
    size_t foremost = 0;
    for (const Layer& layer : layers) {
        if (Within(screen, layer.area))
            foremost = std::max(foremost, layer.drawn.front());
    }
    std::vector<std::string> faults;
    AddTextFaults(surfaces, foremost, faults);
    AddShapeFaults(surfaces, foremost, faults);
    AddFramingFaults(surfaces, foremost, faults);
    AddLayerFaults(surfaces, layers, faults);
    return faults;
}

uint64_t Scrutiny::Digest()
{
    constexpr float ALPHA_STEP = 1.f / 64;
    Layouts::RebuildDirty();
    SurfaceList list;
    uint64_t digest = 0xcbf29ce484222325ull;
    for (const Surface& surface : list.Collect()) {
        // What stands in the world moves with the camera, which may drift for as long as the map is open.
        if (!surface.drawable || surface.projection.camera || surface.tint.a < FAINTEST_ALPHA)
            continue;
        const Rect bounds = surface.VisibleBounds();
        for (const float value : {bounds.x, bounds.y, bounds.width, bounds.height})
            Mix(digest, Quantised(value, 1));
        Mix(digest, Quantised(surface.tint.a, ALPHA_STEP));
        if (const auto* label = dynamic_cast<const Label*>(surface.drawable))
            Mix(digest, std::hash<std::string>()(label->GetText()));
    }
    MixAir(digest);
    return digest;
}

} // namespace Sandbox
