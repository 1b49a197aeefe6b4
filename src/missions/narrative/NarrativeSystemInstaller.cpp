#include "missions/narrative/NarrativeSystemInstaller.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "missions/narrative/NarrativeInkLoader.h"
#include "missions/narrative/NarrativeSettings.h"

namespace Tavro {

void NarrativeSystemInstaller::Describe(TypeBuilder<NarrativeSystemInstaller>& type)
{
    type.Field<&NarrativeSystemInstaller::m_narrativeSettings>();
}

void NarrativeSystemInstaller::InstallBindings(Container& container)
{
    container.Bind<NarrativeInkLoader>().WithInterfaces().Eager();
    container.BindInstance(m_narrativeSettings).WithInterfaces().Eager().Queued();
}

} // namespace Tavro
