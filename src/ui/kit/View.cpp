/*
 * Sets and checks the three layer references of a screen; a missing layer is only logged, and the
 * view carries on.
 */
#include "ui/kit/View.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Nerin {

void View::Describe(TypeBuilder<View>& type)
{
    type.Field<&View::m_background>().Field<&View::m_safeArea>().Field<&View::m_foreground>();
}

void View::Inject(Ref<Transform> background, Ref<Transform> safeArea, Ref<Transform> foreground)
{
    m_background = std::move(background);
    m_safeArea = std::move(safeArea);
    m_foreground = std::move(foreground);
}

void View::Reset()
{
    // Child order alone decides the roles. With fewer than three children the fields keep their
    // values.
    if (const auto layers = GetTransform().Children(); layers.size() >= 3)
        Inject(layers[0], layers[1], layers[2]);
}

void View::OnAwake()
{
    if (!m_background || !m_safeArea || !m_foreground)
        LogError("<b>{}</b> have null fields!", ObjectName());
}

} // namespace Nerin
