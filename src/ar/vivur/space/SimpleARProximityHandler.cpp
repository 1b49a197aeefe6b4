/*
 * Shows or hides a renderer by the player's distance, checked at most once per interval.
 */
#include "ar/vivur/space/SimpleARProximityHandler.h"

#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace Tavro {

void SimpleARProximityHandler::Describe(TypeBuilder<SimpleARProximityHandler>& type)
{
    using Self = SimpleARProximityHandler;
    type.Field<&Self::_renderer>().Field<&Self::_disableDistance_meters>(Optional).Field<&Self::_updateInterval_ms>(
        Optional);
}

void SimpleARProximityHandler::UpdateHandler(const Transform& localTransform)
{
    _timeSinceLastUpdate_ms += Engine::Time::DeltaTime() * SECONDS_TO_MS;
    // With an interval of 100 and frames of 40 ms, the check runs on the third call, at 120; the
    // extra 20 is dropped.
    if (_timeSinceLastUpdate_ms < _updateInterval_ms)
        return;
    _timeSinceLastUpdate_ms = 0;
    const float distance = Distance(localTransform.Position(), GetTransform().Position());
    // A player exactly at the limit still hides the renderer.
    const bool shown = distance > _disableDistance_meters;
    if (_renderer && _renderer->IsEnabled() != shown)
        _renderer->SetEnabled(shown);
}

} // namespace Tavro
