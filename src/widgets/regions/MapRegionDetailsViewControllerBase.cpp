/*
 * Runs the steps that region screens share. Prepare blanks the display, asks the details manager
 * for the region and announces the screen; the reply fills in the texts and may start a picture
 * download, which ends in a second callback. Texts can therefore appear before the picture.
 * Disabling the view blanks the display again, and the setters are virtual, so a derived screen
 * can change how each part is shown.
 */
#include "widgets/regions/MapRegionDetailsViewControllerBase.h"

#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/rewards/IRewardsSequencer.h"
#include "map/api/regions/details/IMapRegionDetailsManager.h"
#include "map/api/regions/service/MapRegionServiceResults.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"
#include "ui/images/RawImageView.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void MapRegionDetailsViewControllerBase::Describe(TypeBuilder<MapRegionDetailsViewControllerBase>& type)
{
    type.Field<&MapRegionDetailsViewControllerBase::m_nameTexts>(Optional)
        .Field<&MapRegionDetailsViewControllerBase::m_descriptionTexts>(Optional)
        .Field<&MapRegionDetailsViewControllerBase::m_poiImages>(Optional)
        .Inject(&MapRegionDetailsViewControllerBase::m_regionDetailsManager)
        .Inject(&MapRegionDetailsViewControllerBase::m_rewardsSequencer);
}

void MapRegionDetailsViewControllerBase::Prepare(const std::string& regionID)
{
    m_displayedRegionID = regionID;
    // Blanked before the request, so the previous region's texts and picture do not show while the
    // reply is awaited.
    SetRegionName("");
    SetRegionDescription("");
    SetRegionImage({});
    // The derived screen's hook runs before the request, so its own preparation is done even if
    // the reply comes at once.
    OnPrepare(regionID);
    m_regionDetailsManager->GetRegionDetails(
        regionID, {this, [this](const GetRegionDetailsResult& result) { OnRegionDetailsReceived(result); }});
    if (m_signalBus)
        m_signalBus->Fire(DidShowMapRegionDetailsUISignal{regionID, ShouldShowResourceDrawer()});
}

void MapRegionDetailsViewControllerBase::OnRegionDetailsReceived(const GetRegionDetailsResult& result)
{
    // A reply without details changes nothing, so the blanks from Prepare remain.
    if (!result.Details)
        return;
    m_regionDetails = result.Details;
    SetRegionName(m_regionDetails->Name);
    SetRegionDescription(m_regionDetails->Description);
    if (m_regionDetails->ImageURL.empty()) {
        SetRegionImage({});
    } else if (GetSceneObject().IsActiveInHierarchy()) {
        m_regionDetailsManager->DownloadPOIImage(m_regionDetails->RegionID, m_regionDetails->ImageURL,
                                                 {this, &MapRegionDetailsViewControllerBase::OnRegionTexture});
    }
    m_collectRewardsButtonSelected = false;
}

void MapRegionDetailsViewControllerBase::OnRegionTexture(const Ref<Engine::Texture>& texture)
{
    m_downloadedPOIImageTexture = texture;
    SetRegionImage(texture);
}

void MapRegionDetailsViewControllerBase::SetRegionName(const std::string& name)
{
    for (const Ref<Nerin::UITextView>& text : m_nameTexts) {
        if (text)
            text->SetText(name);
    }
}

void MapRegionDetailsViewControllerBase::SetRegionDescription(const std::string& description)
{
    for (const Ref<Nerin::UITextView>& text : m_descriptionTexts) {
        if (!text)
            continue;
        text->SetText(description);
        // An empty description switches its text object off, so Prepare hides it and a reply with
        // text brings it back. Names are only emptied.
        text->GetSceneObject().SetActive(!description.empty());
    }
}

void MapRegionDetailsViewControllerBase::SetRegionImage(const Ref<Engine::Texture>& texture)
{
    for (const Ref<RawImageView>& image : m_poiImages) {
        if (!image)
            continue;
        image->SetTexture(texture, true);
        // Without a texture the image turns transparent; with one, white leaves the texture's own
        // colours unchanged.
        image->Raw().SetColor(texture ? Color::White() : Color::Clear());
    }
}

void MapRegionDetailsViewControllerBase::ViewIsDisabled()
{
    UIViewController::ViewIsDisabled();
    SetRegionName("");
    SetRegionDescription("");
    SetRegionImage({});
}

void MapRegionDetailsViewControllerBase::Dismiss()
{
    // Returns before the close signal is fired, so listeners hear of a close only when the request
    // is carried out. A sequence that is still waiting to start blocks it as well.
    if (m_rewardsSequencer->SequenceIsInProgress() || m_rewardsSequencer->SequenceIsPendingToStart()) {
        LogWarning("User requested to dismiss MapRegionDetailsViewController while the reward sequence is pending to "
                   "start / in progress. To protect the integrity of reward flow, the dismiss request is discard.");
        return;
    }
    if (m_signalBus)
        m_signalBus->Fire(DidCloseMapRegionDetailsUISignal{m_displayedRegionID, ShouldShowResourceDrawer()});
    UIViewController::Dismiss();
}

} // namespace Tavro
