#pragma once

#include "di/Lifecycle.h"

#include <string>

namespace Tavro {

/// The build's description, from the text resources "buildinfo" and "assetVersion".
class BuildInfo final : public IInitializable {
public:
    void Initialize() override;

    const std::string& InfoText() const { return m_infoText; }
    bool IsReleaseBuild() const { return m_isReleaseBuild; }

private:
    std::string m_infoText = "Private Local Build";
    bool m_isReleaseBuild = false;
};

} // namespace Tavro
