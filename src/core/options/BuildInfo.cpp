/*
 * Puts the description together in Initialize, replacing the default text if "buildinfo" exists
 * and then appending the asset version.
 */
#include "core/options/BuildInfo.h"

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/content/Content.h"

namespace Tavro {

void BuildInfo::Initialize()
{
    if (const auto text = Content::LoadText("buildinfo")) {
        m_infoText = Text::Trim(*text);
        LogInfo("Found build info: {}", m_infoText);
    }
    if (const auto text = Content::LoadText("assetVersion"))
        m_infoText = fmt::format("{}\r\nAsset Version {}", m_infoText, Text::Trim(*text));
    // Runs last, so "Release" in either text counts, in any letter case.
    m_isReleaseBuild = Text::Contains(Text::ToLower(m_infoText), "release");
}

} // namespace Tavro
