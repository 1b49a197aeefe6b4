/*
 * Loads keyframe curves and timed method calls from JSON and plays them on a scene object and
 * those below it. While loading, a curve resolves its field name to a described field and a write
 * function for that field's type, and a clip sorts its events and stretches its length. To play, a
 * curve is bound to an object tree, evaluated at a time and written through the field pointer that
 * binding gave. Evaluation relies on the load check that refuses a curve without keys.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/base/Log.h"
#include "engine/math/Color.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

struct FieldWriter {
    const FieldOps* kind;
    void (*write)(void* field, Vector4 value);
};

// clang-format off
constexpr FieldWriter WRITERS[] = {
    {&Detail::FIELD_OPS<bool>, [](void* to, Vector4 v) { *static_cast<bool*>(to) = v.x != 0; }},
    {&Detail::FIELD_OPS<float>, [](void* to, Vector4 v) { *static_cast<float*>(to) = v.x; }},
    {&Detail::FIELD_OPS<Vector2>, [](void* to, Vector4 v) { *static_cast<Vector2*>(to) = {v.x, v.y}; }},
    {&Detail::FIELD_OPS<Vector3>, [](void* to, Vector4 v) { *static_cast<Vector3*>(to) = v.XYZ(); }},
    {&Detail::FIELD_OPS<Vector4>, [](void* to, Vector4 v) { *static_cast<Vector4*>(to) = v; }},
    {&Detail::FIELD_OPS<Quaternion>, [](void* to, Vector4 v) { *static_cast<Quaternion*>(to) = Quaternion::Euler(v.XYZ()); }},
    {&Detail::FIELD_OPS<Color>, [](void* to, Vector4 v) { *static_cast<Color*>(to) = {v.x, v.y, v.z, v.w}; }},
};
// clang-format on

/// One number stands for all parts of a vector.
Vector4 ReadKeyValue(const Json& json, FieldReader& reader)
{
    if (json.IsBool())
        return {json.AsBool() ? 1.f : 0.f};
    if (json.IsString()) {
        Color color;
        ReadField(json, color, reader);
        return {color.r, color.g, color.b, color.a};
    }
    if (json.IsNumber()) {
        float number = 0;
        ReadValue(json, number, reader);
        return Vector4::One() * number;
    }
    std::vector<float> numbers;
    ReadValue(json, numbers, reader);
    if (numbers.empty() || numbers.size() > 4)
        throw FormatError("expected 1 to 4 numbers, found {}", numbers.size());
    // Missing parts up to the third become 0 and a missing fourth becomes 1, so [1, 2] is read as
    // (1, 2, 0, 1) and a colour of three numbers is opaque.
    numbers.resize(std::max<size_t>(numbers.size(), 3), 0);
    numbers.resize(4, 1);
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

SceneObject* Locate(SceneObject& root, std::string_view path)
{
    const Ref<Transform> found = path.empty() ? Ref(&root.GetTransform()) : root.GetTransform().Find(path);
    return found ? &found->GetSceneObject() : nullptr;
}

} // namespace

void ReadField(const Json& json, FieldKey& key, FieldReader& reader)
{
    if (json.AsArray().size() != 2)
        throw FormatError("expected [seconds, value]");
    ReadValue(json.AsArray()[0], key.time, reader);
    key.value = ReadKeyValue(json.AsArray()[1], reader);
}

void FieldCurve::Describe(TypeBuilder<FieldCurve>& type)
{
    type.Field<&FieldCurve::path>()
        .Field<&FieldCurve::component>()
        .Field<&FieldCurve::field>()
        .Field<&FieldCurve::keys>()
        .Field<&FieldCurve::isSmooth>("smooth")
        .AfterLoad(&FieldCurve::FindField);
}

CurveTarget FieldCurve::Bind(SceneObject& root) const
{
    SceneObject* object = Locate(root, path);
    if (!object)
        return {};
    if (m_isActivity)
        return {.object = object};
    Component* target = object->GetComponent(*component).Get();
    if (!target)
        return {};
    // The field is null for "enabled". The cast is needed because the field's place counts from
    // the type that declares it, which may be a base of the component's type.
    return {.component = target, .field = m_field ? m_field->In(CastTo(*target, *m_fieldOwner)) : nullptr};
}

void FieldCurve::Apply(const CurveTarget& target, float time) const
{
    if (m_isActivity) {
        if (SceneObject* object = target.object.Get())
            object->SetActive(Evaluate(time, true).x != 0);
        return;
    }
    Component* driven = target.component.Get();
    if (!driven)
        return;
    if (!m_field)
        return driven->SetEnabled(Evaluate(time, true).x != 0);
    // A bool holds its key's value. Blended from 0 to 1 it would turn true just after the first
    // key, as its writer takes anything but 0 as true.
    m_write(target.field, Evaluate(time, m_field->ops == &Detail::FIELD_OPS<bool>));
}

void FieldCurve::FindField()
{
    // Keys of equal time pass. Evaluate then goes by the later one, which makes the value jump.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &FieldKey::time))
        throw FormatError("a curve needs keys, in order of time");
    if (!component)
        component = &TypeOf<Transform>();
    m_isActivity = field == "active";
    if (m_isActivity || field == "enabled")
        return;

    for (const Type* owner : component->Lineage()) {
        for (const FieldInfo& candidate : owner->Describe().fields) {
            const auto writer = std::ranges::find(WRITERS, candidate.ops, &FieldWriter::kind);
            // The search goes on after a match, so of several fields with this name the last one
            // visited counts.
            if (candidate.name == field && writer != std::end(WRITERS))
                std::tie(m_fieldOwner, m_field, m_write) = std::tuple(owner, &candidate, writer->write);
        }
    }
    if (!m_field)
        throw FormatError("{} has no field '{}' that can be animated", component->Name(), field);
}

Vector4 FieldCurve::Evaluate(float time, bool holds) const
{
    // Finds the first key after the given time, so the two times compared below differ. With keys
    // at 1 s and 3 s, 1.5 s gives a share of 0.25. Before the first key its value holds, and from
    // the last key on the last one's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &FieldKey::time);
    if (next == keys.begin())
        return next->value;
    const FieldKey& previous = *(next - 1);
    if (next == keys.end() || holds)
        return previous.value;
    const float share = Math::InverseLerp(previous.time, next->time, time);
    return Lerp(previous.value, next->value, isSmooth ? Math::SmoothStep(0, 1, share) : share);
}

void ClipEvent::Describe(TypeBuilder<ClipEvent>& type)
{
    type.Field<&ClipEvent::time>()
        .Field<&ClipEvent::method>()
        .Field<&ClipEvent::argument>()
        .Field<&ClipEvent::path>()
        .Field<&ClipEvent::target>(Optional);
}

void ClipEvent::Send(SceneObject& root) const
{
    // A target that was given but has been destroyed drops the event. Without this test it would
    // pass for no target, and the animated object would get the call.
    if (target.TargetLifetime().HasEnded())
        return;
    const SceneObject* receiver = Locate(target ? *target : root, path);
    bool wasTaken = false;
    for (const Ref<Component>& component :
         receiver ? receiver->GetComponents<Component>() : std::vector<Ref<Component>>()) {
        // The list is gathered before the first call, and a called method may destroy a component
        // further along.
        if (component && TypeOf(*component).FindMethod(method)) {
            wasTaken = true;
            Guarded([&] { CallMethod(*component, method, argument); });
        }
    }
    if (!wasTaken)
        LogError("Nothing takes the animation event '{}' of '{}'", method, root.Path());
}

void AnimationClip::Describe(TypeBuilder<AnimationClip>& type)
{
    type.Field<&AnimationClip::length>()
        .Field<&AnimationClip::loops>("loop")
        .Field<&AnimationClip::curves>()
        .Field<&AnimationClip::events>()
        .AfterLoad(&AnimationClip::FinishLoad);
}

void AnimationClip::Apply(SceneObject& root, float time) const
{
    for (const FieldCurve& curve : curves)
        curve.Apply(root, time);
}

void AnimationClip::FinishLoad()
{
    // A stable sort keeps events of the same time in their authored order.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    length = std::max({0.f, length, events.empty() ? 0 : events.back().time});
    // With a given length of 1, an event at 1.5 and a last key at 2, the length becomes 2.
    for (const FieldCurve& curve : curves)
        length = std::max(length, curve.keys.back().time);
}

} // namespace Engine
