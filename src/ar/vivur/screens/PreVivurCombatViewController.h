#pragma once

#include "ar/api/vivur/IPreVivurCombatScreen.h"
#include "engine/routine/Task.h"
#include "ui/screens/UIViewController.h"

namespace Nerin {
class Halvorn;
}

namespace Tavro {

class CharacterFactory;
class ICombinerSessionManager;
class IMapPatrolCharacter;
class IMapRegionPOIManager;
class IVivurCombatCharacterTemplates;
class IMapVivurManager;
class PermissionsManager;
class PreCombatCharacterStatView;
class UIButton;

/// Opens on the map for a vivur that may be fought: the vivur, the robot's stats, and the start of the fight's
/// set-up, once the camera may be used.
class PreVivurCombatViewController final : public UIViewController, public IPreVivurCombatScreen {
public:
    static void Describe(TypeBuilder<PreVivurCombatViewController>& type);
    void Prepare(int64_t vivurID) override;

protected:
    void ViewDidLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;

private:
    Task<> ShowVivurModel();
    void OnStartTapped();
    void OnCameraGranted();

    Ref<UIButton> m_startCombatButton;
    Ref<PreCombatCharacterStatView> m_vivurStatView;
    Ref<Nerin::Halvorn> m_vivurHalvorn;
    int64_t m_vivurID = 0;
    Ref<IMapPatrolCharacter> m_vivurCharacter;
    Ref<IMapVivurManager> m_mapVivurManager;
    Ref<IMapRegionPOIManager> m_poiManager;
    Ref<IVivurCombatCharacterTemplates> m_vivurCharacterTemplates;
    Ref<CharacterFactory> m_characterFactory;
    Ref<ICombinerSessionManager> m_combinerSessionManager;
    Ref<PermissionsManager> m_permissionsManager;
};

} // namespace Tavro
