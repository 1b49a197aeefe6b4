#include "debug/modelviewer/ModelViewerStoreInstaller.h"

#include "debug/modelviewer/ViewableModel.h"
#include "di/Container.h"

namespace Tavro {

void ModelViewerStoreInstaller::InstallBindings(Container& container)
{
    // Not eager: it listens from Initialize, so the container makes it as it starts, in time for the first choice.
    container.Bind<ModelViewerStore>().WithInterfaces();
    container.Bind<ModelViewerSignals::DidChooseModelSignal>();
}

} // namespace Tavro
