/*
 * Checks the set-up parameters, starts the shared API service once and hands out the device
 * services. The public Initialize validates and fills in the token identifier, then passes plain
 * values to the longer overload, which starts the service and afterwards builds the configuration
 * manager. The device services are built around the API service, except the combined one, which
 * gets the provider itself.
 */
#include "platform/accounts/pacewell/PacewellProvider.h"

#include "platform/accounts/pacewell/configuration/AutomaticConfigurationManager.h"
#include "platform/accounts/pacewell/permissions/PromptlessPermissionHandler.h"
#include "platform/accounts/pacewell/services/BreadcrumbDeviceService.h"
#include "platform/accounts/pacewell/services/PacewellDeviceService.h"
#include "platform/accounts/pacewell/util/AsLog.h"

namespace Veltrix::Platform::Pacewell {

using namespace DeviceServices;

namespace {

constexpr const char* DEFAULT_TOKEN_IDENTIFIER = "pace_well";

// Fills the slot on the first call and returns the same object afterwards, when the argument goes
// unused. The slot keeps ownership, so the reference handed out is good only while the provider
// lives.
template <class Class, class Interface, class Argument>
Ref<Interface> MadeOnce(std::unique_ptr<Interface>& service, Argument argument)
{
    if (!service)
        service = std::make_unique<Class>(argument);
    return service.get();
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares the
// configuration factory, and a unique_ptr needs the complete type to delete it.
PacewellProvider::PacewellProvider() = default;
PacewellProvider::~PacewellProvider() = default;

bool PacewellProvider::Initialize(const InitializationParameters& parameters)
{
    const std::pair<bool, const char*> checks[] = {
        {parameters.ServerHostPort.empty(), "ServerHostPort must not be empty."},
        {parameters.IntVersion == 0, "IntVersion cannot be 0"},
        {parameters.Version.empty(), "Version must not be empty"},
        {parameters.ProductName.empty(), "ProductName must not be empty"},
        {!parameters.Plugin, "Quarnix plugin must not be empty."},
    };
    // The first failing check ends the call before anything is stored, so the caller can try again
    // with better values. With IntVersion 0 and an empty Version, only the IntVersion message is
    // logged.
    for (const auto& [fails, message] : checks) {
        if (fails) {
            AsLog::Error(message);
            return false;
        }
    }

    const std::string identifier =
        parameters.TokenIdentifier.empty() ? DEFAULT_TOKEN_IDENTIFIER : parameters.TokenIdentifier;
    AsLog::Info("Token Identifier: {0}", identifier);
    AsLog::Info("Server Host Port: {0}", parameters.ServerHostPort);
    return Initialize(parameters.ServerHostPort, parameters.IntVersion, parameters.ProductName, parameters.Version,
                      identifier, parameters.Plugin);
}

bool PacewellProvider::Initialize(const std::string& host, int32_t intVersion, const std::string& productName,
                                  const std::string& version, const std::string& tokenIdentifier,
                                  Ref<Quarnix::IQuarnixPlugin> plugin)
{
    // A repeated call changes nothing, even if its host or plugin differs.
    if (m_initialized) {
        AsLog::Warn("PacewellProvider.Initialize already called. Ignoring.");
        return true;
    }
    // A failed start is reported through the return value but does not stop the set-up: the
    // configuration manager is made all the same.
    const bool hasStarted =
        ApiService()->InitializeAPIService(host, intVersion, productName, version, tokenIdentifier, plugin);
    m_configurationFactory = std::make_unique<Configuration::AutomaticConfigurationManagerFactory>(this);
    m_configurationManager = m_configurationFactory->ConfigurationManager();
    m_initialized = true;
    return hasStarted;
}

Ref<Configuration::IAutomaticConfigurationManager> PacewellProvider::AutomaticConfigurationManager() const
{
    return m_configurationManager;
}

void PacewellProvider::SetManualPermissionHandler(Ref<DevicePermissions::IManualPermissionHandler> handler)
{
    // The handler is passed on rather than kept here, and no earlier Initialize is required by
    // this method.
    DevicePermissions::PermissionHandlerFactory::Make(handler);
}

Ref<IAwarenessDeviceService> PacewellProvider::AwarenessDeviceService()
{
    // ApiService() creates the shared service if there is none yet, so asking for a device service
    // does not depend on Initialize having run.
    return MadeOnce<DeviceServices::AwarenessDeviceService>(m_awareness, ApiService());
}

Ref<IFitnessDeviceService> PacewellProvider::FitnessDeviceService()
{
    return MadeOnce<DeviceServices::FitnessDeviceService>(m_fitness, ApiService());
}

Ref<ISensorDeviceService> PacewellProvider::SensorDeviceService()
{
    return MadeOnce<DeviceServices::SensorDeviceService>(m_sensor, ApiService());
}

Ref<IBreadcrumbDeviceServiceFactory> PacewellProvider::BreadcrumbServiceFactory()
{
    return MadeOnce<BreadcrumbDeviceServiceFactory>(m_breadcrumbFactory, ApiService());
}

Ref<IPacewellDeviceService> PacewellProvider::PacewellDeviceService()
{
    // Takes the provider instead of the API service, which gives it access to the other device
    // services through their getters.
    return MadeOnce<DeviceServices::PacewellDeviceService>(m_combined, this);
}

} // namespace Veltrix::Platform::Pacewell
