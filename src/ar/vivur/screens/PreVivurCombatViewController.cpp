/*
 * Leads from a vivur on the map to the AR set-up of its fight. Prepare() looks the vivur up and
 * has to run before the views are configured, as the stats, the model and the region all depend on
 * what it stores. The start button asks for the camera, and the granted callback finds the vivur's
 * POI and begins the set-up. A vivur or POI that cannot be found is logged.
 */
#include "ar/vivur/screens/PreVivurCombatViewController.h"

#include "ar/api/vivur/CombinerCombatContext.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/api/vivur/IVivurCombatCharacterTemplates.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/patrols/IMapPatrolCharacter.h"
#include "map/api/regions/poi/IMapRegionPOI.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/regions/titans/IMapVivurManager.h"
#include "robots/models/CharacterFactory.h"
#include "ui/api/util/ComponentExtensions.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/halvorn/Halvorn.h"
#include "ui/permissions/PermissionsManager.h"
#include "widgets/precombat/PreCombatCharacterStatView.h"

namespace Tavro {

namespace {

/// The robot that every player fights the vivur with.
constexpr Protos::Common::Character FIGHTER = Protos::Common::Character::CHARACTER_KESTRIN;

} // namespace

void PreVivurCombatViewController::Describe(TypeBuilder<PreVivurCombatViewController>& type)
{
    using Self = PreVivurCombatViewController;
    type.Field<&Self::m_startCombatButton>()
        .Field<&Self::m_vivurStatView>()
        .Field<&Self::m_vivurHalvorn>(Optional)
        .Inject(&Self::m_mapVivurManager, Optional)
        .Inject(&Self::m_poiManager, Optional)
        .Inject(&Self::m_vivurCharacterTemplates)
        .Inject(&Self::m_characterFactory)
        .Inject(&Self::m_combinerSessionManager)
        .Inject(&Self::m_permissionsManager);
}

void PreVivurCombatViewController::Prepare(int64_t vivurID)
{
    m_vivurID = vivurID;
    // The manager is an optional injection, so its absence gives the same null and the same error
    // as an unknown ID.
    m_vivurCharacter = m_mapVivurManager ? m_mapVivurManager->TryGetPatrol(vivurID) : nullptr;
    if (!m_vivurCharacter)
        Engine::LogError("Failed starting vivur combat: Couldn't find vivur with ID {0}", vivurID);
}

void PreVivurCombatViewController::ViewDidLoad()
{
    UIViewController::ViewDidLoad();
    m_startCombatButton->OnTap() += {this, &PreVivurCombatViewController::OnStartTapped};
}

void PreVivurCombatViewController::ViewWillUnload()
{
    m_startCombatButton->OnTap() -= {this, &PreVivurCombatViewController::OnStartTapped};
    // The UI's stack hears of the closing from the base; without it a closed screen stayed on its top.
    UIViewController::ViewWillUnload();
}

void PreVivurCombatViewController::ConfigureViews()
{
    // The name and health shown are those of FIGHTER, not of the vivur; without a vivur or a
    // template the stat view is left unconfigured.
    if (m_vivurCharacter)
        if (const VivurCombatCharacterData* fighter = m_vivurCharacterTemplates->TryGetTemplate(FIGHTER))
            m_vivurStatView->Configure(fighter->DisplayName, fighter->MaxHealth, 0);
    // Not awaited, so the screen does not wait for the model to be created.
    ShowVivurModel();
}

Task<> PreVivurCombatViewController::ShowVivurModel()
{
    // Tested before the factory is asked, because the character to create comes from the vivur's
    // map data.
    if (!m_vivurCharacter || !m_vivurCharacter->MapCharacterData())
        co_return;
    const Ref<CharacterModel> model =
        co_await m_characterFactory->Create(m_vivurCharacter->MapCharacterData()->Character(), nullptr);
    // A model that was not created, or a view without a halvorn, only leaves the picture out; the
    // fight can still be started.
    if (model && m_vivurHalvorn)
        ComponentExtensions::ConfigureHalvorn(*this, *m_vivurHalvorn, &model->GetSceneObject());
}

void PreVivurCombatViewController::OnStartTapped()
{
    // Nothing is started by the tap itself; the set-up goes on from OnCameraGranted().
    m_permissionsManager->RequestPermissionIfNeeded(Permission::Camera,
                                                    {this, &PreVivurCombatViewController::OnCameraGranted}, {});
}

void PreVivurCombatViewController::OnCameraGranted()
{
    const std::string regionID = m_vivurCharacter ? m_vivurCharacter->CurrentRegionId() : std::string();
    // A missing POI manager and a region without a POI end alike in the error below, with the
    // screen left open.
    const Ref<IMapRegionPOI> poi = m_poiManager ? m_poiManager->TryGetPOI(regionID) : nullptr;
    if (!poi) {
        Engine::LogError("Failed starting vivur combat: Couldn't find POI with ID {}", regionID);
        return;
    }
    // The fight's scene replaces the map, and its screens stand in a window of their own.
    if (m_combinerSessionManager->StartSetup(
            CombinerCombatContext::GetStandardContext(FIGHTER, m_vivurID, poi->Info())))
        Dismiss();
}

} // namespace Tavro
