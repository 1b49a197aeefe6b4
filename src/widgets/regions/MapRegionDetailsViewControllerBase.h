#pragma once

#include "map/api/regions/details/RegionDetails.h"
#include "ui/screens/UIViewController.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {
class Texture;
} // namespace Engine

namespace Nerin {
class UITextView;
}

namespace Tavro {

class IMapRegionDetailsManager;
class RawImageView;
class IRewardsSequencer;
struct GetRegionDetailsResult;

/// What region screens share: they ask the details cache for their region, show its name, description and picture,
/// announce that they are shown or closed, and stay open while a reward sequence runs.
class MapRegionDetailsViewControllerBase : public UIViewController {
public:
    static void Describe(TypeBuilder<MapRegionDetailsViewControllerBase>& type);

    void Prepare(const std::string& regionID);
    /// Stays open while a reward sequence is pending or in progress.
    void Dismiss() override;

    const std::string& DisplayedRegionID() const { return m_displayedRegionID; }
    const std::optional<Tavro::RegionDetails>& RegionDetails() const { return m_regionDetails; }
    bool CollectRewardsButtonSelected() const { return m_collectRewardsButtonSelected; }
    void SetCollectRewardsButtonSelected(bool isSelected) { m_collectRewardsButtonSelected = isSelected; }
    /// Whether the resource drawer stays in sight over this screen: each screen says so for itself.
    virtual bool ShouldShowResourceDrawer() const { return true; }

protected:
    void ViewIsDisabled() override;
    void ConfigureViews() override {}
    virtual void OnPrepare(const std::string& /*regionID*/) {}
    virtual void OnRegionDetailsReceived(const GetRegionDetailsResult& result);
    virtual void SetRegionName(const std::string& name);
    virtual void SetRegionDescription(const std::string& description);
    virtual void SetRegionImage(const Ref<Engine::Texture>& texture);

    Ref<IMapRegionDetailsManager> m_regionDetailsManager;
    Ref<IRewardsSequencer> m_rewardsSequencer;
    Ref<Engine::Texture> m_downloadedPOIImageTexture;
    std::vector<Ref<Nerin::UITextView>> m_nameTexts;
    std::vector<Ref<Nerin::UITextView>> m_descriptionTexts;
    std::vector<Ref<RawImageView>> m_poiImages;

private:
    void OnRegionTexture(const Ref<Engine::Texture>& texture);

    std::string m_displayedRegionID;
    std::optional<Tavro::RegionDetails> m_regionDetails;
    bool m_collectRewardsButtonSelected = false;
};

} // namespace Tavro
