#pragma once

#include "engine/base/Json.h"
#include "engine/object/Object.h"

namespace Tavro {

class HelpshiftConfig;

/// What the game asks of player support.
class IHelpshiftService : public virtual Object {
public:
    virtual void Init(const HelpshiftConfig& config) = 0;
    virtual void RegisterDeviceToken(std::string_view token) = 0;
    /// The custom issue fields are an object, or null for none.
    virtual void ShowFaqs(bool enableContactUs, const Json& customIssueFields) = 0;
    virtual void Login(std::string userId, std::string email) = 0;
    virtual void OnApplicationQuit() = 0;
};

/// Talks to the support SDK, which is installed once in a process.
class HelpshiftService final : public IHelpshiftService {
public:
    void Init(const HelpshiftConfig& config) override;
    void RegisterDeviceToken(std::string_view token) override;
    void ShowFaqs(bool enableContactUs, const Json& customIssueFields) override;
    void Login(std::string userId, std::string email) override;
    void OnApplicationQuit() override;
};

} // namespace Tavro
