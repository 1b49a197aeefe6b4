/*
 * Collects the numbered boot messages once the string bundles are in, then appends them to the
 * label step by step and calls back at the end. The signal handler only sets a flag, which the
 * starting routine waits for.
 */
#include "ui/boot/BootTextLoader.h"

#include "core/api/localization/ILocalizationManager.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/text/Label.h"
#include "signals/LocalizationSignals.h"

namespace Tavro {

void BootTextLoader::Describe(TypeBuilder<BootTextLoader>& type)
{
    type.Field<&BootTextLoader::m_loadingText>()
        .Field<&BootTextLoader::m_delayPerCharacter>()
        .Field<&BootTextLoader::m_typeCharacters>()
        .Field<&BootTextLoader::m_baseStringTemplate>()
        .Inject(&BootTextLoader::m_localizationManager);
}

Routine BootTextLoader::StartMessages(Callback<> callback)
{
    co_await WaitUntil([this] { return m_stringsReady; });
    EnumerateLoadingTextString();
    co_await TypeCharacters(std::move(callback));
}

void BootTextLoader::EnumerateLoadingTextString()
{
    std::string text;
    // With texts for 0, 1 and 3, the loop stops at 2 and never reaches 3.
    for (int number = 0; m_localizationManager->TryTranslate(m_baseStringTemplate + std::to_string(number), text);
         ++number)
        m_loadingEntries.push_back(text);
}

std::vector<std::string> BootTextLoader::SplitIntoSteps(const std::string& entry) const
{
    if (!m_typeCharacters)
        return {entry};
    std::vector<std::string> characters;
    // Splitting by code point keeps a character of several bytes whole.
    for (const char32_t character : Text::ToCodePoints(entry))
        characters.push_back(Text::FromCodePoints({&character, 1}));
    return characters;
}

Routine BootTextLoader::TypeCharacters(Callback<> callback)
{
    std::string text = m_loadingText->GetText();
    // Iterates over a copy, because the list may grow while the routine is suspended.
    for (const std::string& entry : std::vector(m_loadingEntries)) {
        for (const std::string& step : SplitIntoSteps(entry)) {
            // The whole text is written each time, so anything else put in the label meanwhile is
            // replaced.
            m_loadingText->SetText(text += step);
            co_await WaitSeconds(m_delayPerCharacter);
        }
        m_loadingText->SetText(text += '\n');
    }
    callback();
}

} // namespace Tavro
