/*
 * Registers the banner archive and the view that draws from it, neither with members of its own.
 */
#include "ui/modals/MultipageAlertModalBannerImageView.h"

namespace Tavro {

void JITModalBannerAssetsArchive::Describe(TypeBuilder<JITModalBannerAssetsArchive>& type)
{
    type.NoMembers();
}

void MultipageAlertModalBannerImageView::Describe(TypeBuilder<MultipageAlertModalBannerImageView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
