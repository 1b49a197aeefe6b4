#include "debug/modelviewer/ModelViewerStoreInstaller.h"

#include "debug/modelviewer/ViewableModel.h"
#include "di/Container.h"

namespace Tavro {

void ModelViewerStoreInstaller::InstallBindings(Container& container)
{
    container.Bind<ModelViewerStore>().WithInterfaces().Eager();
    container.Bind<ModelViewerSignals::DidChooseModelSignal>();
}

} // namespace Tavro
