#include "platform/accounts/kids/AgeGate.h"

#include "engine/runtime/Time.h"
#include "platform/accounts/util/LogApi.h"
#include "platform/plugin/IDeviceManager.h"

#include <map>

namespace Veltrix::Platform::Auth {

namespace {
const std::map<std::string, int> MINIMUM_AGE_BY_COUNTRY{{"KR", 0}};
}

AgeGate::AgeGate(Ref<Quarnix::IDeviceManager> deviceManager, int)
    : m_deviceManager(std::move(deviceManager))
{
}

std::string AgeGate::CountryCode() const
{
    std::string code = m_deviceManager->CountryCode();
    LogApi::Info("Using default device country code: {0}", code);
    return code;
}

int AgeGate::MinimumAge() const
{
    const auto found = MINIMUM_AGE_BY_COUNTRY.find(CountryCode());
    const int age = found != MINIMUM_AGE_BY_COUNTRY.end() ? found->second : DEFAULT_MINIMUM_AGE;
    LogApi::Info("Using default minimum age: {0}", age);
    return age;
}

int AgeGate::DateTimeToAge(DateTime birthdate)
{
    return DateTimeToAge(birthdate, Time::LocalNow());
}

int AgeGate::DateTimeToAge(DateTime birthdate, DateTime today)
{
    const bool isBirthdayAhead = std::pair(today.Month(), today.Day()) < std::pair(birthdate.Month(), birthdate.Day());
    return std::max(today.Year() - birthdate.Year() - (isBirthdayAhead ? 1 : 0), 0);
}

} // namespace Veltrix::Platform::Auth
