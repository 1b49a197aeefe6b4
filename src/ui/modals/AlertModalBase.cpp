#include "ui/modals/AlertModalBase.h"

#include "engine/reflect/TypeBuilder.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void AlertModalBase::Describe(TypeBuilder<AlertModalBase>& type)
{
    type.Field<&AlertModalBase::m_titleTextView>().Field<&AlertModalBase::m_descriptionTextView>();
}

void AlertModalBase::Answer(const Callback<>& callback, bool isPersistent)
{
    // Taps during the fade-out would run contradicting callbacks or send a request twice.
    if (m_isAnswered)
        return;
    m_isAnswered = !isPersistent;
    const bool succeeded = Guarded(callback);
    if (!succeeded)
        m_isAnswered = false; // The alert stays, so it must stay usable.
    else if (!isPersistent)
        Dismiss();
}

} // namespace Tavro
