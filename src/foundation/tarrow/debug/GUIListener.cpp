#include "foundation/tarrow/debug/GUIListener.h"

#include "engine/debug/ImmediateGui.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tarrow {

void GUIListener::Describe(TypeBuilder<GUIListener>& type)
{
    type.NoMembers();
}

void GUIListener::OnEnable()
{
    ImmediateGui::Pass() += {this, [this] { GUIRenderEvent(); }};
}

void GUIListener::OnDisable()
{
    ImmediateGui::Pass().RemoveAllOf(*this);
}

} // namespace Tarrow
