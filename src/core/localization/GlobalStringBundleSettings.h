/*
 * Holds a copy of the bundle names from the last settings message. The list is empty until the
 * first Update, and each Update replaces it whole.
 */
#pragma once

#include "core/api/localization/IGlobalStringBundleSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalStringBundleSettings final : public IGlobalStringBundleSettings {
public:
    const std::vector<std::string>& BundleNames() const override { return m_bundleNames; }

    void Update(const Protos::Settings::StringBundleGlobalSettingsProto& proto) { m_bundleNames = proto.BundleName; }

private:
    std::vector<std::string> m_bundleNames;
};

} // namespace Tavro
