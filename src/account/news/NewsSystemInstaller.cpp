/*
 * Wires the news feature into the container: one manager, its server calls, its settings asset and
 * the signal for a loaded picture.
 */
#include "account/news/NewsSystemInstaller.h"

#include "account/api/NewsSignals.h"
#include "account/news/NewsManager.h"
#include "account/news/NewsSettings.h"
#include "account/news/VXNewsService.h"
#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "signals/SignalBusInstaller.h"

namespace Tavro {

void NewsSettings::Describe(TypeBuilder<NewsSettings>& type)
{
    type.Field<&NewsSettings::m_cacheDurationMinutes>().Field<&NewsSettings::m_cacheRetryCooldown>();
}

void NewsSystemInstaller::Describe(TypeBuilder<NewsSystemInstaller>& type)
{
    type.Field<&NewsSystemInstaller::m_newsSettings>();
}

void NewsSystemInstaller::InstallBindings(Container& container)
{
    // The settings object is the one loaded into this component's field, so the manager reads the
    // durations set there.
    container.BindInstance(m_newsSettings);
    container.Bind<NewsManager>().WithInterfaces().Eager();
    // OnlyFor limits this binding to NewsManager, so other classes have to go through the manager.
    container.Bind<VXNewsService>().WithInterfaces().OnlyFor<NewsManager>().Eager();
    DeclareSignals<NewsDidGetImageSignal>(container);
}

} // namespace Tavro
