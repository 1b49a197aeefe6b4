/*
 * Follows fingers and mouse buttons from press to release and sends what happens to components at
 * or above the object hit. On each input update the dispatcher first moves or ends the presses
 * under way, then begins new ones and handles the wheel. A press looks up its press, click and
 * drag targets once, when it begins, and keeps them apart, since they may be different objects.
 * The one dispatcher holds the presses, the surfaces for hit tests and the enabled flag.
 */
#include "engine/ui/Pointers.h"

#include "engine/base/ProcessWide.h"
#include "engine/ui/Surfaces.h"

#include <algorithm>

namespace Engine {

namespace {

template <class Handler>
Handler* AsLive(Component& component)
{
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Ref<SceneObject> FindHandling(const Ref<SceneObject>& hit)
{
    for (SceneObject* object = hit.Get(); object; object = object->ParentObject()) {
        if (std::ranges::any_of(object->Components(), [](const auto& each) { return AsLive<Handler>(*each); }))
            return object;
    }
    return nullptr;
}

template <class Handler>
void Send(const Ref<SceneObject>& object, void (Handler::*handle)(const PointerEvent&), const PointerEvent& event)
{
    // The reference and the count are tested again before each step, because a handler may change
    // the components while the loop runs. An index survives that where an iterator might not.
    for (size_t i = 0; object && i < object->Components().size(); ++i) {
        if (Handler* handler = AsLive<Handler>(*object->Components()[i]))
            Guarded([&] { (handler->*handle)(event); });
    }
}

/// One pointer, from its press to its release.
class Press {
public:
    explicit Press(const PointerEvent& event)
        : m_event(event)
        , m_pressed(FindHandling<IPressHandler>(event.hit))
        , m_clicked(FindHandling<IClickHandler>(event.hit))
        , m_dragged(FindHandling<IDragHandler>(event.hit))
    {
        Send(m_pressed, &IPressHandler::OnPointerDown, m_event);
    }

    const PointerEvent& Latest() const { return m_event; }

    void MoveTo(Vector2 position)
    {
        // The exchange returns the old position, so moving from (10, 10) to (13, 10) gives a delta
        // of (3, 0). The position is updated even if nothing can be dragged, since End() tests for
        // a hit there.
        m_event.delta = position - std::exchange(m_event.position, position);
        if (!m_dragged || m_event.delta == Vector2())
            return;
        // The distance counts from the press, not from the last update: two moves of 6 pixels in
        // one direction make 12 and begin the drag. The move that does so is also sent as OnDrag,
        // right after OnBeginDrag.
        if (!m_event.isDragging && Distance(position, m_event.pressPosition) >= Pointers::DRAG_THRESHOLD)
            BeginDrag();
        if (m_event.isDragging)
            Send(m_dragged, &IDragHandler::OnDrag, m_event);
    }

    void End(bool mayClick)
    {
        Send(m_pressed, &IPressHandler::OnPointerUp, m_event);
        if (m_event.isDragging)
            Send(m_dragged, &IDragHandler::OnEndDrag, m_event);
        else if (mayClick && m_clicked && m_clicked == FindHandling<IClickHandler>(Pointers::HitAt(m_event.position)))
            Send(m_clicked, &IClickHandler::OnPointerClick, m_event);
    }

private:
    void BeginDrag()
    {
        m_event.isDragging = true;
        // Emptying m_pressed keeps End() from sending a second OnPointerUp. If one object handles
        // both, it keeps the press and hears of the release at the end.
        if (m_pressed != m_dragged)
            Send(std::exchange(m_pressed, nullptr), &IPressHandler::OnPointerUp, m_event);
        Send(m_dragged, &IDragHandler::OnBeginDrag, m_event);
    }

    PointerEvent m_event;
    Ref<SceneObject> m_pressed;
    Ref<SceneObject> m_clicked;
    Ref<SceneObject> m_dragged;
};

const Touch* FindTouch(int fingerId)
{
    const auto touches = Input::Touches();
    const auto found = std::ranges::find(touches, fingerId, &Touch::fingerId);
    return found == touches.end() ? nullptr : &*found;
}

struct Dispatcher : Object {
    Dispatcher() { Input::Updated() += {this, &Dispatcher::Update}; }

    void Update()
    {
        // This runs even while disabled, because Follow() is what ends the open presses then.
        // Coming before the new presses, it leaves those alone until the next update.
        std::erase_if(presses, [this](Press& press) { return !Follow(press); });
        if (!isEnabled)
            return;
        for (const Touch& touch : Input::Touches()) {
            if (touch.phase == TouchPhase::Began)
                Begin({.pointerId = touch.fingerId, .position = touch.position});
        }
        for (const MouseButton button : {MouseButton::Left, MouseButton::Right, MouseButton::Middle}) {
            // Mouse buttons count only while there are no touches, so a touch that is also
            // reported as a mouse press does not begin two presses.
            if (Input::WasPressed(button) && Input::Touches().empty())
                Begin({.button = button, .position = Input::MousePosition()});
        }
        if (Input::WheelDelta() != Vector2())
            Scroll({.position = Input::MousePosition(), .scrollDelta = Input::WheelDelta()});
    }

    void Begin(PointerEvent event)
    {
        event.pressPosition = event.position;
        event.hit = Pointers::HitAt(event.position);
        // This has to come before emplace_back, as the constructor of Press already sends
        // OnPointerDown.
        pressed.RaiseGuarded(event);
        presses.emplace_back(event);
    }

    /// False once the press is over.
    bool Follow(Press& press) const
    {
        const bool isMouse = press.Latest().pointerId == MOUSE_POINTER;
        const Touch* touch = FindTouch(press.Latest().pointerId);
        if (!isEnabled || (!isMouse && (!touch || touch->phase == TouchPhase::Canceled))) {
            press.End(false);
            return false;
        }
        // Moving before the check for release lets the last motion count: a finger that lifts 15
        // pixels away on a draggable object ends a drag and does not click.
        press.MoveTo(isMouse ? Input::MousePosition() : touch->position);
        const bool isHeld = isMouse ? Input::IsHeld(press.Latest().button) : !touch->IsOver();
        if (!isHeld)
            press.End(true);
        return isHeld;
    }

    static void Scroll(PointerEvent event)
    {
        event.hit = Pointers::HitAt(event.position);
        Send(FindHandling<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    }

    std::vector<Press> presses;
    Event<const PointerEvent&> pressed;
    SurfaceList surfaces;
    bool isEnabled = true;
};

ProcessWide<Dispatcher> s_dispatcher;

} // namespace

namespace Pointers {

Ref<SceneObject> HitAt(Vector2 screenPoint)
{
    s_dispatcher->surfaces.Collect();
    return s_dispatcher->surfaces.HitAt(screenPoint);
}

std::vector<Ref<SceneObject>> AllHitsAt(Vector2 screenPoint)
{
    std::vector<Ref<SceneObject>> hits;
    // Surfaces come with the hindmost first, hence the reversal below. Only neighbours are
    // compared, so an object with several surfaces in a row is listed once, but it can appear
    // again if another object's surface lies between.
    for (const Surface& surface : s_dispatcher->surfaces.Collect()) {
        if (surface.IsHitAt(screenPoint) && (hits.empty() || hits.back() != surface.object))
            hits.emplace_back(surface.object);
    }
    std::ranges::reverse(hits);
    return hits;
}

bool IsOverUi(int pointerId)
{
    if (pointerId == MOUSE_POINTER)
        return bool(HitAt(Input::MousePosition()));
    const Touch* touch = FindTouch(pointerId);
    return touch && HitAt(touch->position);
}

// clang-format off
bool IsEnabled() { return s_dispatcher->isEnabled; }
void SetEnabled(bool isEnabled) { s_dispatcher->isEnabled = isEnabled; }
Event<const PointerEvent&>& Pressed() { return s_dispatcher->pressed; }
// The dispatcher subscribes to input in its constructor, so reaching it is all that starting
// takes.
void Start() { *s_dispatcher; }
// clang-format on

} // namespace Pointers

} // namespace Engine
