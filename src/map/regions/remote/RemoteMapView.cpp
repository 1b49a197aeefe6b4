/*
 * Registers an extra view with the platform's map and takes it away again. The factory stores the
 * id it gets from AddView in MapViewID, and Dispose hands that id back.
 */
#include "map/regions/remote/RemoteMapView.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/settings/MapSettings.h"
#include "map/tiles/pipeline/IMapViewManager.h"

namespace Tavro {

using Veltrix::Platform::Maps::IMapViewManager;
using Veltrix::Platform::Maps::ViewPoint;

void RemoteMapView::Describe(TypeBuilder<RemoteMapView>& type)
{
    type.Inject(&RemoteMapView::m_mapViewManager);
}

// The invalid id marks a view that is already removed, so a second call does nothing.
void RemoteMapView::Dispose()
{
    if (MapViewID == m_mapViewManager->InvalidViewId())
        return;
    m_mapViewManager->RemoveView(MapViewID);
    MapViewID = m_mapViewManager->InvalidViewId();
}

void RemoteMapView::Factory::Describe(TypeBuilder<Factory>& type)
{
    type.Inject(&Factory::m_container)
        .Inject(&Factory::m_mapViewManager)
        .Inject(&Factory::m_viewLocation)
        .Inject(&Factory::m_mapSettings);
}

std::unique_ptr<RemoteMapView> RemoteMapView::Factory::Create()
{
    auto view = m_container->Make<RemoteMapView>();
    // The member starts as 0, which Dispose could take for a real view if AddView did not finish.
    view->MapViewID = m_mapViewManager->InvalidViewId();
    view->MapViewID = m_mapViewManager->AddView(
        ViewPoint({m_viewLocation.Latitude, m_viewLocation.Longitude}, m_mapSettings->MapAreaRadius().Meters(), 0));
    return view;
}

} // namespace Tavro
