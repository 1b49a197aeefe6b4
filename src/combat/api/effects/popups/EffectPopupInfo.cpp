/*
 * Tells the reflection system which popup settings to load and keeps a loaded life time from being
 * negative. The limit is stated twice, as an attribute on the member and as a clamp that runs
 * after loading, so a change to one needs the other changed too.
 */
#include "combat/api/effects/popups/EffectPopupInfo.h"

#include "engine/graphics/Material.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"
#include "foundation/tarrow/editor/Attributes.h"

namespace Tavro {

void EffectPopupInfo::Describe(TypeBuilder<EffectPopupInfo>& type)
{
    // Only the type and life time aren't marked optional; the rest have usable defaults in the
    // struct, such as a scale of one.
    type.Field<&EffectPopupInfo::PopupType>()
        .Field<&EffectPopupInfo::LifeTime>()
        .Field<&EffectPopupInfo::StartScale>(Optional)
        .Field<&EffectPopupInfo::FinalScale>(Optional)
        .Field<&EffectPopupInfo::FontMaterial>(Optional)
        .Field<&EffectPopupInfo::Easing>(Optional)
        .Field<&EffectPopupInfo::StartPosOffset>(Optional)
        .Field<&EffectPopupInfo::FinalPosOffset>(Optional)
        .AfterLoad(&EffectPopupInfo::ClampLifeTime);
}

Tarrow::MemberAttributes EffectPopupInfo::Attributes()
{
    // The member is named by a string, so renaming LifeTime means changing it here by hand.
    return Tarrow::MemberAttributes().Add("LifeTime", Tarrow::MinValueAttribute{0});
}

void EffectPopupInfo::ClampLifeTime()
{
    // A loaded -0.5 becomes 0, while 1.5 stays.
    LifeTime = std::max(LifeTime, 0.0f);
}

void EffectPopupStartPosTransform::Describe(TypeBuilder<EffectPopupStartPosTransform>& type)
{
    type.Field<&EffectPopupStartPosTransform::ItemUsedLocation>()
        .Field<&EffectPopupStartPosTransform::StartPositionTransform>();
}

} // namespace Tavro
