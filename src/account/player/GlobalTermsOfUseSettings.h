/*
 * Caches one settings value for the interface's readers: each Update overwrites it from the
 * received section, and until the first Update the getter returns 0.
 */
#pragma once

#include "account/api/player/IGlobalTermsOfUseSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalTermsOfUseSettings final : public IGlobalTermsOfUseSettings {
public:
    int64_t MinAcceptanceTimeMs() const override { return m_minAcceptanceTimeMs; }

    void Update(const Protos::Settings::TermsOfUseGlobalSettings& proto)
    {
        m_minAcceptanceTimeMs = proto.MinAcceptanceTimeMs;
    }

private:
    int64_t m_minAcceptanceTimeMs = 0;
};

} // namespace Tavro
