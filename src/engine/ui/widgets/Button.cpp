/*
 * Raises Clicked for each pointer click that AcceptsClick admits, and describes that event as
 * "onClick".
 */
#include "engine/ui/widgets/Button.h"

#include "engine/reflect/TypeBuilder.h"

namespace Engine {

void Button::Describe(TypeBuilder<Button>& type)
{
    type.Field<&Button::Clicked>("onClick");
}

void Button::OnPointerClick(const PointerEvent& event)
{
    if (AcceptsClick(event))
        Clicked();
}

} // namespace Engine
