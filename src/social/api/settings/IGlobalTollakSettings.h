#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Tavro {

/// Where the companion social web app is. It is not bound: readers take it from its signal.
class IGlobalTollakSettings : public virtual Object {
public:
    virtual const std::string& FrontendUrl() const = 0;
    virtual void SetFrontendUrl(std::string frontendUrl) = 0;
    virtual const std::string& BackendUrl() const = 0;
    virtual void SetBackendUrl(std::string backendUrl) = 0;
    virtual const std::string& ClientId() const = 0;
    virtual void SetClientId(std::string clientId) = 0;
};

} // namespace Tavro
