#pragma once

#include "account/api/ftue/PlayerTutorial.h"
#include "engine/scene/Asset.h"
#include "ui/modals/MultipageAlertModalViewController.h"

#include <unordered_map>

namespace Tavro {

/// The pages of each just-in-time tip that is shown as a multipage modal, by tip.
class JITOptionsArchive final : public Asset {
public:
    struct MultipageJIT {
        static void Describe(TypeBuilder<MultipageJIT>& type);

        PlayerTutorialType Type = PlayerTutorialType::None;
        MultipageAlertModalViewController::Options Options;
    };

    static void Describe(TypeBuilder<JITOptionsArchive>& type);

    /// A copy, so that the caller may fill in its callbacks.
    bool TryGetOptions(PlayerTutorialType type, MultipageAlertModalViewController::Options& options) const;

private:
    /// A later entry for a tip replaces an earlier one.
    void RebuildMap();

    std::vector<MultipageJIT> m_multipageJITsList;
    std::unordered_map<int32_t, MultipageAlertModalViewController::Options> m_multipageJITs;
};

} // namespace Tavro
