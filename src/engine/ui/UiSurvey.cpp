/*
 * Takes stock of what the UI shows: the texts, and the widgets with their captions and a point
 * where a tap reaches them. TakeReaching settles the layout, collects a new surface list and reads
 * the texts from it, then the widgets, whose captions are looked up among those texts. The survey
 * keeps the list, so ReachOf, Surfaces and HitAt answer from it without another walk; they need a
 * survey made by one of the Take functions.
 */
#include "engine/ui/UiSurvey.h"

#include "engine/base/Text.h"
#include "engine/ui/Surfaces.h"
#include "engine/ui/draw/RoundedImage.h"

namespace Engine {

namespace {

constexpr float FAINTEST_ALPHA = 0.01f;
constexpr float OPAQUE_ALPHA = 0.95f;

bool HasArea(Rect rect)
{
    return rect.width >= 1 && rect.height >= 1;
}

/// A sprite may have holes, so only plain colour counts.
bool Covers(const Surface& surface, Vector2 point)
{
    const auto* image = dynamic_cast<const Image*>(surface.drawable);
    const auto* rounded = dynamic_cast<const RoundedImage*>(image);
    // The alphas multiply, so an image of 0.97 under a tint of 0.97 comes to about 0.94 and does
    // not cover.
    return image && !image->ShownSprite() && image->FillAmount() >= 1 && (!rounded || rounded->BorderWidth() <= 0)
           && image->Alpha() * surface.tint.a >= OPAQUE_ALPHA && surface.VisibleBounds().Contains(point);
}

std::optional<VisibleText> AsText(const Surface& surface, std::span<const Surface> above)
{
    auto* label = dynamic_cast<Label*>(surface.drawable);
    if (!label || label->Alpha() * surface.tint.a < FAINTEST_ALPHA)
        return {};
    const Rect bounds = surface.projection.BoundsOf(label->TextBounds()).Intersection(surface.clip);
    if (!HasArea(bounds) || Text::IsBlank(label->PlainText()))
        return {};
    return VisibleText{
        label, label->PlainText(), bounds, label->Fits(),
        std::ranges::any_of(above, [&](const Surface& other) { return Covers(other, bounds.Center()); })};
}

/// The middle if that is free, else a point nearer the edge.
std::optional<Vector2> FindTapPoint(const SurfaceList& surfaces, const Widget& widget, Rect bounds)
{
    constexpr float FRACTIONS[] = {0.5f, 0.25f, 0.75f, 0.05f, 0.95f};
    // Height is the outer loop, so the middle row is tried first. For bounds at (100, 200) of size
    // 200 by 40, the first points are (200, 220) and (150, 220).
    for (const float y : FRACTIONS) {
        for (const float x : FRACTIONS) {
            const Vector2 point = bounds.Min() + Scale(bounds.Size(), {x, y});
            // A hit on a child, such as the caption, counts as the widget's, but not one on
            // another widget nested inside it.
            if (const SceneObject* hit = surfaces.HitAt(point); hit && hit->GetComponentInParent<Widget>() == &widget)
                return point;
        }
    }
    return {};
}

} // namespace

UiSurvey UiSurvey::Take()
{
    return TakeReaching(true);
}

UiSurvey UiSurvey::TakeWithoutReach()
{
    return TakeReaching(false);
}

std::optional<Vector2> UiSurvey::ReachOf(const VisibleWidget& shown) const
{
    return FindTapPoint(*m_surfaces, *shown.widget, shown.bounds);
}

std::span<const Surface> UiSurvey::Surfaces() const
{
    return m_surfaces->Collected();
}

SceneObject* UiSurvey::HitAt(Vector2 screenPoint) const
{
    return m_surfaces->HitAt(screenPoint);
}

UiSurvey UiSurvey::TakeReaching(bool findsTapPoints)
{
    // Surfaces hold copies of the rectangles, so the layout has to be settled before they are
    // collected.
    Layouts::RebuildDirty();
    auto list = std::make_shared<SurfaceList>();
    const std::span<const Surface> surfaces = list->Collect();

    UiSurvey survey;
    for (size_t i = 0; i < surfaces.size(); ++i) {
        // Whatever comes later in the list is drawn over this surface, so only the rest can cover
        // it.
        if (auto text = AsText(surfaces[i], surfaces.subspan(i + 1)))
            survey.texts.push_back(std::move(*text));
    }
    for (const Surface& surface : surfaces) {
        // Only the input area, which has no drawable, stands for a widget; its pictures would list
        // it again.
        const auto widget = surface.drawable ? nullptr : surface.object->GetComponent<Widget>();
        const Rect bounds = surface.VisibleBounds();
        if (!widget || surface.tint.a < FAINTEST_ALPHA || !HasArea(bounds))
            continue;
        const auto caption = std::ranges::find_if(survey.texts, [&](const VisibleText& text) {
            return text.label->GetComponentInParent<Widget>() == widget;
        });
        survey.widgets.push_back({widget, caption == survey.texts.end() ? "" : caption->text, bounds,
                                  findsTapPoints ? FindTapPoint(*list, *widget, bounds) : std::nullopt});
    }
    survey.m_surfaces = std::move(list);
    return survey;
}

} // namespace Engine
