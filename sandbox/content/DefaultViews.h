#pragma once

#include "engine/scene/Component.h"

/// Lets any screen be opened, seen and tapped without a layout of its own: a required view reference that is unset
/// gets a plain child of its type, named after the field and stacked in a column. See docs/content.md.
namespace Sandbox::DefaultViews {

/// From now on this is done for all content that is loaded.
void Install();

/// Does it for a component that was made in code. Under an active object the children are injected and woken at once;
/// so to have them in OnAwake, call this in a template or a dormant tree.
void Supply(Component& component);

} // namespace Sandbox::DefaultViews
