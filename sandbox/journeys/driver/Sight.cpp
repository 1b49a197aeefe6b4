#include "sandbox/journeys/driver/Sight.h"

#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Surfaces.h"
#include "engine/ui/UiSurvey.h"
#include "engine/ui/text/Label.h"

namespace Sandbox {

namespace {

/// A copy of a template answers to the template's name too.
bool IsNamed(const SceneObject& object, std::string_view target)
{
    constexpr std::string_view COPY_MARK = "(Clone)";
    const size_t slash = target.rfind('/');
    const std::string_view name = target.substr(slash + 1);
    if (object.Name() != name && object.Name() != fmt::format("{}{}", name, COPY_MARK))
        return false;
    if (slash == std::string_view::npos)
        return true;
    for (const SceneObject* above = object.ParentObject(); above; above = above->ParentObject()) {
        if (IsNamed(*above, target.substr(0, slash)))
            return true;
    }
    return false;
}

std::string OnOneLine(std::string text)
{
    std::ranges::replace(text, '\n', ' ');
    return text;
}

/// The foremost text or UI object that the target names, with its visible part.
std::optional<std::pair<SceneObject*, Rect>> Locate(const UiSurvey& survey, std::string_view target)
{
    for (const VisibleText& text : std::views::reverse(survey.texts)) {
        if (!text.isCovered && OnOneLine(text.text) == target)
            return std::pair(&text.label->GetSceneObject(), text.bounds);
    }
    for (const Surface& surface : std::views::reverse(survey.Surfaces())) {
        const Rect bounds = surface.VisibleBounds();
        if (bounds.width > 0 && bounds.height > 0 && IsNamed(*surface.object, target))
            return std::pair(surface.object, bounds);
    }
    return {};
}

/// The nearest object, from this one upwards, that answers a tap.
SceneObject* TapHandlerOf(SceneObject* object)
{
    while (object && !object->GetComponent<IClickHandler>() && !object->GetComponent<IPressHandler>())
        object = object->ParentObject();
    return object;
}

/// The survey of the screen that the last frame left, with that frame's number. A wait's condition and its looks for
/// what is in the way ask several times a frame, and each survey costs about as much as a frame. Only the widgets that
/// a step names are looked for a point to tap.
struct Seen {
    int64_t frame = 0;
    UiSurvey survey;
};
std::optional<Seen> s_seen;

const UiSurvey& Survey()
{
    if (!s_seen || s_seen->frame != Time::FrameCount())
        s_seen = Seen{Time::FrameCount(), UiSurvey::TakeWithoutReach()};
    return s_seen->survey;
}

} // namespace

void Sight::Forget()
{
    s_seen.reset();
}

bool Sight::ShowsText(std::string_view text)
{
    return std::ranges::any_of(Survey().texts, [&](const VisibleText& shown) {
        return !shown.isCovered && OnOneLine(shown.text).find(OnOneLine(std::string(text))) != std::string::npos;
    });
}

std::optional<Vector2> Sight::TapPoint(std::string_view target)
{
    if (!Pointers::IsEnabled())
        return {};
    const UiSurvey& survey = Survey();
    for (const VisibleWidget& shown : std::views::reverse(survey.widgets)) {
        if (!shown.widget->AcceptsInput()
            || (OnOneLine(shown.caption) != target && !IsNamed(shown.widget->GetSceneObject(), target)))
            continue;
        if (const std::optional<Vector2> point = survey.ReachOf(shown))
            return point;
    }

    // Any other text within a control, or something tappable that is no widget.
    const auto found = Locate(survey, target);
    SceneObject* handler = found ? TapHandlerOf(found->first) : nullptr;
    if (!handler || handler != TapHandlerOf(survey.HitAt(found->second.Center())))
        return {};
    const Ref<Widget> widget = handler->GetComponent<Widget>();
    return !widget || widget->AcceptsInput() ? std::optional(found->second.Center()) : std::nullopt;
}

std::optional<Rect> Sight::Bounds(std::string_view target)
{
    const auto found = Locate(Survey(), target);
    return found ? std::optional(found->second) : std::nullopt;
}

std::vector<std::string> Sight::TextsOver(std::string_view target)
{
    const UiSurvey& survey = Survey();
    const auto found = Locate(survey, target);
    std::vector<std::string> over;
    if (!found)
        return over;
    for (const VisibleText& other : survey.texts) {
        if (!other.isCovered && &other.label->GetSceneObject() != found->first && other.bounds.Overlaps(found->second))
            over.push_back(OnOneLine(other.text));
    }
    return over;
}

std::optional<int> Sight::LinesOf(std::string_view text)
{
    for (const VisibleText& shown : std::views::reverse(UiSurvey::Take().texts)) {
        if (!shown.isCovered && OnOneLine(shown.text) == text)
            return shown.label->LineCount();
    }
    return std::nullopt;
}

std::string Sight::Describe()
{
    std::string report = "Scenes:";
    for (const Ref<Scene>& scene : Scenes::Loaded())
        report += ' ' + scene->Name();

    const UiSurvey survey = UiSurvey::Take();
    report += "\nTexts:\n";
    for (const VisibleText& text : survey.texts) {
        if (!text.isCovered)
            report += fmt::format("  \"{:.120}\"\n", OnOneLine(text.text));
    }
    report += "Controls:\n";
    for (const auto& [widget, caption, bounds, point] : survey.widgets) {
        report += fmt::format("  \"{:.60}\" {}{}{}\n", OnOneLine(caption), widget->GetSceneObject().Path(),
                              point ? "" : " (out of reach)", widget->AcceptsInput() ? "" : " (switched off)");
    }
    return report;
}

} // namespace Sandbox
