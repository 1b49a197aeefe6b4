/*
 * Checks the mouse first, then each finger by its id, and stops at the first one over the UI.
 * Touches are read only where touch is supported.
 */
#include "ui/api/util/UIUtility.h"

#include "engine/input/Input.h"
#include "engine/ui/Pointers.h"

namespace Tavro {

bool UIUtility::IsPointerOverUIElement()
{
    const auto isOverUi = [](const Touch& touch) { return Pointers::IsOverUi(touch.fingerId); };
    return Pointers::IsOverUi() || (Input::IsTouchSupported() && std::ranges::any_of(Input::Touches(), isOverUi));
}

} // namespace Tavro
