/*
 * Keeps the minimum client version as a number, parsed from the text in the settings message; it
 * is 0 until the first update.
 */
#pragma once

#include "core/api/config/settings/IGlobalClientVersionSettings.h"
#include "engine/base/Text.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalClientVersionSettings final : public IGlobalClientVersionSettings {
public:
    int32_t MinClientVersion() const override { return m_minClientVersion; }

    void Update(const Protos::Settings::MinimumClientVersionGlobalSettingsProto& proto)
    {
        // Text that does not parse gives 0, which also replaces a valid minimum from an earlier
        // update.
        m_minClientVersion = Text::Parse<int32_t>(proto.MinClientVersion).value_or(0);
    }

private:
    int32_t m_minClientVersion = 0;
};

} // namespace Tavro
