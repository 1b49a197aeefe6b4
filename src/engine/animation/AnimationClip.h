#pragma once

#include "engine/base/Json.h"
#include "engine/math/Vector.h"
#include "engine/reflect/Type.h"

namespace Engine {

class Component;
class SceneObject;

/// [seconds, value], the value a bool, a number, a list of up to four numbers or a colour.
struct FieldKey {
    float time = 0;
    Vector4 value;
};

void ReadField(const Json& json, FieldKey& key, FieldReader& reader);

/// What a curve drives, as found below the animated object: the object itself for "active", else the component
/// and, for a field, where the field lies in it. Empty when there was nothing to find.
struct CurveTarget {
    Ref<SceneObject> object;
    Ref<Component> component;
    void* field = nullptr;
};

/// Drives one described field: a float, bool, vector, rotation (as Euler angles) or colour. The fields
/// "active" and "enabled" switch the object and the component.
struct FieldCurve {
    static void Describe(TypeBuilder<FieldCurve>& type);

    /// Finds the object by its path and then the component. What it finds holds while the root's
    /// TreeVersion stays the same.
    CurveTarget Bind(SceneObject& root) const;
    /// Does nothing if the target is missing or destroyed.
    void Apply(const CurveTarget& target, float time) const;
    void Apply(SceneObject& root, float time) const { Apply(Bind(root), time); }

    std::string path;                ///< From the animated object; empty for itself.
    const Type* component = nullptr; ///< The transform, if not given.
    std::string field;
    std::vector<FieldKey> keys;
    bool isSmooth = false; ///< Eases in and out of each key.

private:
    void FindField();
    Vector4 Evaluate(float time, bool holds) const;

    bool m_isActivity = false; ///< Switches the object.
    const Type* m_fieldOwner = nullptr;
    const FieldInfo* m_field = nullptr;
    void (*m_write)(void* field, Vector4 value) = nullptr;
};

/// Calls a method by name on each component that offers it.
struct ClipEvent {
    static void Describe(TypeBuilder<ClipEvent>& type);

    /// Logs an error if nobody takes it.
    void Send(SceneObject& root) const;

    float time = 0;
    std::string method;
    Json argument;
    std::string path;
    Ref<SceneObject> target; ///< In place of the animated object.
};

/// What happens to an object and those below it over a stretch of time.
struct AnimationClip {
    static void Describe(TypeBuilder<AnimationClip>& type);

    void Apply(SceneObject& root, float time) const;

    /// In seconds; at least up to the last key and event.
    float length = 0;
    bool loops = false;
    std::vector<FieldCurve> curves;
    std::vector<ClipEvent> events;

private:
    void FinishLoad();
};

} // namespace Engine
