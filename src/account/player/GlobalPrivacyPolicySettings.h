/*
 * Keeps one timestamp from the privacy policy settings, in milliseconds, and serves it through the
 * read-only interface; it is 0 until the first Update, and each Update overwrites it.
 */
#pragma once

#include "account/api/player/IGlobalPrivacyPolicySettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalPrivacyPolicySettings final : public IGlobalPrivacyPolicySettings {
public:
    int64_t WorldwideMinTimestampMs() const override { return m_worldwideMinTimestampMs; }

    void Update(const Protos::Settings::PrivacyPolicyGlobalSettingsProto& proto)
    {
        m_worldwideMinTimestampMs = int64_t(proto.WorldwideMinTimestampMs);
    }

private:
    int64_t m_worldwideMinTimestampMs = 0;
};

} // namespace Tavro
