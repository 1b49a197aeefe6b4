/*
 * Routes writes to a layout value through the animation under definition, if there is one.
 */
#include "ui/kit/layout/UILayoutProperty.h"

#include "ui/kit/layout/UIAnimatedProperty.h"
#include "ui/kit/layout/UILayoutAnimation.h"

namespace Nerin {

template <class T>
void UILayoutProperty<T>::SetValue(T value)
{
    // Must come before Setter: a second write in the same definition takes Value() as its new
    // start, so writing 5 and then 10 animates from 5.
    if (UILayoutAnimation* animation = UILayoutAnimation::AnimationUnderDefinition())
        animation->SetupPropertyAnim(*this);
    Setter(value);
}

template <class T>
T UILayoutProperty<T>::Target() const
{
    return AnimatedProperty ? AnimatedProperty->EndValue.value_or(Value()) : Value();
}

// The member bodies are visible only here, so another T needs its own line to link.
template class UILayoutProperty<float>;
template class UILayoutProperty<Color>;

} // namespace Nerin
