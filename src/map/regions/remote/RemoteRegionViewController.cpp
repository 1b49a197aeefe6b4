/*
 * Ends a far region's view at the tap of a button, and shows or hides scene objects as such views
 * open and close. The controller listens to its button from load to unload; a tap stops the view
 * through the manager, then dismisses the screen. The toggler reads the manager's state at start
 * and follows the signal from then on.
 */
#include "map/regions/remote/RemoteRegionViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/remote/RemoteRegionManager.h"
#include "ui/controls/UIButton.h"

namespace Tavro {

void RemoteRegionViewController::Describe(TypeBuilder<RemoteRegionViewController>& type)
{
    type.Field<&RemoteRegionViewController::m_stopRemoteViewButton>()
        .Inject(&RemoteRegionViewController::m_remoteRegionManager)
        .Method<&RemoteRegionViewController::OnStopRemoteViewTapped>();
}

void RemoteRegionViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_stopRemoteViewButton->OnTap() += {this, &RemoteRegionViewController::OnStopRemoteViewTapped};
}

void RemoteRegionViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_stopRemoteViewButton->OnTap().RemoveAllOf(*this);
}

void RemoteRegionViewController::ConfigureViews()
{
    m_stopRemoteViewButton->SetInteractable(true);
}

void RemoteRegionViewController::OnStopRemoteViewTapped()
{
    if (!m_stopRemoteViewButton->IsInteractable())
        return;
    // Disabled before the view is stopped, so that a second tap returns at the check above until
    // ConfigureViews enables the button again.
    m_stopRemoteViewButton->SetInteractable(false);
    m_remoteRegionManager->StopRemoteView();
    Dismiss();
}

void RemoteRegionViewObjectToggler::Describe(TypeBuilder<RemoteRegionViewObjectToggler>& type)
{
    type.Field<&RemoteRegionViewObjectToggler::m_hideInRemoteView>(Optional).Inject(
        &RemoteRegionViewObjectToggler::m_remoteRegionManager);
}

void RemoteRegionViewObjectToggler::OnStart()
{
    // A view opened before this object started sends it no further signal, so the state is read
    // here.
    Apply(m_remoteRegionManager->IsViewingRemoteRegion());
}

void RemoteRegionViewObjectToggler::OnSignalFired(const RemoteRegionViewDidToggleSignal& signal)
{
    Apply(signal.IsActive);
}

void RemoteRegionViewObjectToggler::Apply(bool isViewing)
{
    const bool shouldBeActive = m_hideInRemoteView ? !isViewing : isViewing;
    if (GetSceneObject().IsActiveSelf() != shouldBeActive)
        GetSceneObject().SetActive(shouldBeActive);
}

} // namespace Tavro
