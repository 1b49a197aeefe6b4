/*
 * Takes the trimmed "version" text as the build number, or keeps the default "0" if there is none.
 */
#include "core/options/BuildNumber.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"

namespace Tavro {

void BuildNumber::Initialize()
{
    if (const auto text = Content::LoadText("version")) {
        m_value = Text::Trim(*text);
        LogInfo("Found build number: {}", m_value);
    }
}

} // namespace Tavro
