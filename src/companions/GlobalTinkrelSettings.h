#pragma once

#include "companions/api/IGlobalTinkrelSettings.h"
#include "protocol/Protos.h"
#include "protocol/settings/GlobalSettings.h"

namespace Tavro {

/// The section as the settings service fills it.
class GlobalTinkrelSettings final : public IGlobalTinkrelSettings {
public:
    int32_t NicknameMaxLength() const override { return m_nicknameMaxLength; }

    void Update(const Protos::Settings::TinkrelGlobalSettings& proto) { m_nicknameMaxLength = proto.NicknameMaxLength; }

private:
    int32_t m_nicknameMaxLength = 0;
};

} // namespace Tavro
