#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"

namespace Veltrix::Platform::Auth {

/// Decides whether a player is old enough for the regular sign-in providers, or needs a kids account.
class AgeGate {
public:
    static constexpr int DEFAULT_MINIMUM_AGE = 13;

    /// The gate asks no web service, so the time-out has no effect.
    AgeGate(Ref<Quarnix::IDeviceManager> deviceManager, int webRequestTimeoutMs);
    virtual ~AgeGate() = default;

    virtual std::string CountryCode() const;
    virtual int MinimumAge() const;
    virtual bool AgeGatePassed(DateTime birthdate) const { return DateTimeToAge(birthdate) >= MinimumAge(); }

    /// In whole years on today's local date; never below 0.
    static int DateTimeToAge(DateTime birthdate);
    /// The same on the given date.
    static int DateTimeToAge(DateTime birthdate, DateTime today);

private:
    Ref<Quarnix::IDeviceManager> m_deviceManager;
};

} // namespace Veltrix::Platform::Auth
