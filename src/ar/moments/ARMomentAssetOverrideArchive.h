#pragma once

#include "assets/archives/AssetArchiveBase.h"
#include "protocol/Protos.h"
#include "protocol/armoment/ArMomentFwd.h"

namespace Tavro {

class ARMomentController;
class ARMomentSetupController;

/// Templates that a scene puts in place of a moment's bundle; either may be left out.
class ARMomentPrefabOverride final : public Asset {
public:
    static void Describe(TypeBuilder<ARMomentPrefabOverride>& type);

    Ref<ARMomentController> ControllerPrefab;
    Ref<ARMomentSetupController> SetupPrefab;
};

/// The moments whose content a scene overrides.
class ARMomentAssetOverrideArchive final : public AssetArchiveBase<Protos::ArMoment::ArMoment, ARMomentPrefabOverride> {
public:
    static void Describe(TypeBuilder<ARMomentAssetOverrideArchive>& type);
};

} // namespace Tavro
