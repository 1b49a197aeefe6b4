#include "widgets/tinkrels/TinkrelRankImageView.h"

#include "assets/archives/IconArchives.h"
#include "engine/base/Enum.h"

namespace Tavro {

void TinkrelRankImageView::Describe(TypeBuilder<TinkrelRankImageView>& type)
{
    type.NoMembers();
}

void TinkrelRankImageView::SetImage(Protos::Tinkrel::TinkrelPowerLevelType powerLevel)
{
    // The archive names a power level's icon by the level's name.
    SetImage(Engine::EnumName(powerLevel));
}

} // namespace Tavro
