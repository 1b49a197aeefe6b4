#pragma once

#include "assets/views/AsyncImageViewBase.h"
#include "protocol/Protos.h"
#include "protocol/tinkrel/TinkrelCommon.h"

namespace Tavro {

class RankIconAssetArchive;

/// A companion's rank badge: the rank icon of its power level, from the authored archive of rank icons.
class TinkrelRankImageView final : public AsyncImageViewBase<RankIconAssetArchive, std::string> {
public:
    static void Describe(TypeBuilder<TinkrelRankImageView>& type);

    using AsyncImageViewBase::SetImage;
    void SetImage(Protos::Tinkrel::TinkrelPowerLevelType powerLevel);
};

} // namespace Tavro
