#pragma once

#include "di/Lifecycle.h"

#include <string>

namespace Tavro {

/// The build's number, from the text resource "version".
class BuildNumber final : public IInitializable {
public:
    void Initialize() override;

    const std::string& Value() const { return m_value; }

private:
    std::string m_value = "0";
};

} // namespace Tavro
