#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "foundation/tarrow/easing/Ease.h"
#include "inventory/api/records/InventoryEnums.h"

namespace Engine {
class Material;
class Transform;
} // namespace Engine

namespace Tarrow {
class MemberAttributes;
}

namespace Tavro {

enum class EffectPopupType : int32_t { Heal = 0, Damage = 1, Energy = 2 };

/// Where a popup's start point lives: on the screen, or in the world, projected through the camera every frame.
enum class EffectPopupSetPosType : int32_t { Screen = 0, WorldToScreen = 1, WorldToViewport = 2 };

/// How a popup of one type looks and moves over its life.
struct EffectPopupInfo {
    static void Describe(TypeBuilder<EffectPopupInfo>& type);
    static Tarrow::MemberAttributes Attributes();
    void ClampLifeTime();

    EffectPopupType PopupType{};
    float LifeTime = 1; ///< Seconds, at least 0.
    Vector3 StartScale = Vector3::One();
    Vector3 FinalScale = Vector3::One();
    Ref<Material> FontMaterial;
    Tarrow::Ease Easing;
    Vector3 StartPosOffset; ///< Added to the start point.
    Vector3 FinalPosOffset;
};

/// The start point of the heal popups that a screen's item use shows.
struct EffectPopupStartPosTransform {
    static void Describe(TypeBuilder<EffectPopupStartPosTransform>& type);

    Tavro::ItemUsedLocation ItemUsedLocation{};
    Ref<Transform> StartPositionTransform;
};

} // namespace Tavro
