/*
 * Compares its own language with the manager's, once on waking and again at each language change.
 */
#include "core/localization/ChosenLanguageMark.h"

#include "core/localization/LocalizationManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/LocalizationSignals.h"

namespace Tavro {

void ChosenLanguageMark::Describe(TypeBuilder<ChosenLanguageMark>& type)
{
    type.Field<&ChosenLanguageMark::m_language>();
    type.Field<&ChosenLanguageMark::m_mark>();
}

void ChosenLanguageMark::Refresh()
{
    const Ref<LocalizationManager> texts = LocalizationManager::Instance();
    // The manager may not have woken yet; the mark then stays hidden until a language signal
    // arrives.
    m_mark->SetActive(texts && texts->ChosenLanguage() == m_language);
}

} // namespace Tavro
