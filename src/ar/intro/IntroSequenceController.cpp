/*
 * Places the intro's sequence where the player aims, plays it and closes it with the badge. Hits
 * enter through GameViewController, which sets the floor height from the first and passes each one
 * on to IntroSequenceController; that turns a hit into a spot within reach of the camera and keeps
 * the marker there. Activate then locks the spot, hides the marker and starts the timeline. The
 * end behaviour stops the timeline, presents the loot box and finally calls the completion
 * callback that came down through both Initialize methods, which must therefore run before
 * Activate.
 */
#include "ar/intro/IntroSequenceController.h"

#include "account/api/ftue/PlayerTutorial.h"
#include "account/api/player/IPlayerManager.h"
#include "ar/session/ARCameraController.h"
#include "core/localization/LocalizedTextMesh.h"
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/item/Item.h"
#include "ui/kit/UIView.h"
#include "ui/screens/UIWindow.h"
#include "widgets/lootbox/LootBoxViewController.h"

namespace Tavro {

void PlacementIndicatorController::Describe(TypeBuilder<PlacementIndicatorController>& type)
{
    type.NoMembers();
}

void PlacementIndicatorController::OnAwake()
{
    // Gathered once, so a renderer added below this object later is neither switched nor counted.
    m_renderers = GetComponentsInChildren<Renderer>(true);
}

void PlacementIndicatorController::SetVisibility(bool isVisible)
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(isVisible);
    }
}

bool PlacementIndicatorController::IsVisible() const
{
    // A single disabled renderer makes this false, while missing ones are passed over. With no
    // renderers at all the answer is true.
    return std::ranges::all_of(m_renderers,
                               [](const Ref<Renderer>& renderer) { return !renderer || renderer->IsEnabled(); });
}

void EndAldricSequenceBehaviour::Describe(TypeBuilder<EndAldricSequenceBehaviour>& type)
{
    using Self = EndAldricSequenceBehaviour;
    type.Field<&Self::m_playableDirector>().Inject(&Self::m_uiWindow).Inject(&Self::m_playerManager);
}

void EndAldricSequenceBehaviour::OnAwake()
{
    // The object is switched off before the flag is set, so an enable that belongs to waking ends
    // nothing. Only a later one, when the flag is true, runs EndSequence.
    GetSceneObject().SetActive(false);
    m_hasWoken = true;
}

void EndAldricSequenceBehaviour::OnEnable()
{
    if (m_hasWoken)
        EndSequence();
}

void EndAldricSequenceBehaviour::EndSequence()
{
    // Reached from the timeline through OnEnable or directly by a skip. After a skip the timeline
    // must not run on to the point where it enables this component, or the sequence would end
    // twice.
    if (m_playableDirector) {
        m_playableDirector->Stop();
        m_playableDirector->GetSceneObject().SetActive(false);
    }
    // Recorded before the box opens, so it doesn't depend on the player closing it. The welcome
    // tutorial does, as OnComplete records it.
    m_playerManager->CompleteTutorial(PlayerTutorialType::GuardianBadge);
    const std::vector<Reward> badge{Reward(Protos::Item::ItemType::ITEM_STORY_GUARDIAN_BADGE, 1)};
    // The badge list is captured by value, so the lambda doesn't lean on a local that is gone once
    // this method returns.
    m_uiWindow->Present<LootBoxViewController>(
        true, {this, [this, badge](LootBoxViewController& box) {
                   box.Prepare(LootBoxViewControllerOptions(badge, LootBoxType::Geode,
                                                            {this, &EndAldricSequenceBehaviour::OnComplete},
                                                            std::nullopt, LootBoxRewardType::None));
               }});
}

void EndAldricSequenceBehaviour::OnComplete()
{
    // Recorded before the callback, because the manager's handler then asks whether the FTUE is
    // still active.
    m_playerManager->CompleteTutorial(PlayerTutorialType::PostCombatWelcome);
    m_onComplete();
}

void AldricSubtitleBehavior::Describe(TypeBuilder<AldricSubtitleBehavior>& type)
{
    using Self = AldricSubtitleBehavior;
    type.Field<&Self::m_subtitleText>(Optional).Field<&Self::m_subtitleView>(Optional).Field<&Self::m_subtitleID>(
        Optional);
}

void AldricSubtitleBehavior::OnEnable()
{
    if (m_subtitleView) {
        if (!m_subtitleView->GetSceneObject().IsActiveSelf())
            m_subtitleView->GetSceneObject().SetActive(true);
        m_subtitleView->FadeIn();
    }
    // Each enable moves on to the next line, counting from 1: with the default prefix the first
    // text key is ALDRIC_MONOLOGUE_1 and the second ALDRIC_MONOLOGUE_2.
    ++m_subtitleNumber;
    if (m_subtitleText)
        m_subtitleText->SetText(m_subtitleID + std::to_string(m_subtitleNumber));
}

void AldricSubtitleBehavior::OnDisable()
{
    if (m_subtitleView)
        m_subtitleView->FadeOut();
}

void IntroSequenceController::Describe(TypeBuilder<IntroSequenceController>& type)
{
    using Self = IntroSequenceController;
    type.Field<&Self::m_minLength>(Optional)
        .Field<&Self::m_maxLength>(Optional)
        .Field<&Self::m_beaconGroup>(Optional)
        .Field<&Self::m_placementIndicator>()
        .Field<&Self::m_endCallbackHandler>(Optional);
}

void IntroSequenceController::OnAwake()
{
    m_playableDirector = GetComponent<TimelinePlayer>();
    // Without the group both lists stay empty, and the loops in Initialize and Activate have
    // nothing to switch.
    if (!m_beaconGroup) {
        LogError("Cannot initialize IntroSequenceController on Awake due to missing dependencies.");
        return;
    }
    m_renderers = m_beaconGroup->GetTransform().GetComponentsInChildren<Renderer>(true);
    m_animators = m_beaconGroup->GetTransform().GetComponentsInChildren<Animator>(true);
    // The timeline must wait for Activate, though its object may be enabled long before the player
    // enters.
    if (m_playableDirector)
        m_playableDirector->playsOnEnable = false;
}

void IntroSequenceController::Initialize(Ref<Camera> playerCamera, Callback<> onComplete)
{
    // A null camera keeps the one from an earlier call. Until there is one, hits are ignored and
    // no marker is shown.
    if (playerCamera)
        m_playerCamera = playerCamera;
    if (m_endCallbackHandler)
        m_endCallbackHandler->SetCompletionCallback(std::move(onComplete));
    if (m_playableDirector)
        m_playableDirector->Stop();
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(false);
    }
    for (const Ref<Animator>& animator : m_animators) {
        if (animator)
            animator->SetEnabled(false);
    }
    m_sequenceActive = false;
    // The last chosen spot is kept, but with this flag down the marker stays hidden until the next
    // hit.
    m_showIndicator = false;
    m_placementIndicator->SetVisibility(false);
}

void IntroSequenceController::Activate()
{
    for (const Ref<Renderer>& renderer : m_renderers) {
        if (renderer)
            renderer->SetEnabled(true);
    }
    for (const Ref<Animator>& animator : m_animators) {
        if (animator)
            animator->SetEnabled(true);
    }
    if (m_playableDirector)
        m_playableDirector->Play();
    m_placementIndicator->SetVisibility(false);
    m_showIndicator = false;
    // Locks the placement: SetPlacementPosition and OnLateUpdate both return early from now on, so
    // later hits can't move the sequence while it plays.
    m_sequenceActive = true;
}

void IntroSequenceController::SetPlacementPosition(Vector3 position)
{
    if (m_sequenceActive || !m_playerCamera)
        return;
    m_showIndicator = true;
    const Vector3 camera = m_playerCamera->GetTransform().Position();
    const Vector3 offset = position - camera;
    // The clamp applies to the slanted line from camera to hit, not to the distance along the
    // floor. With the default limits of 2 and 20, a camera 0.6 above the floor and a hit 0.8 ahead
    // are 1 apart; that becomes 2, and the spot lands 1.6 ahead.
    const float distance = std::clamp(offset.Length(), m_minLength, m_maxLength);
    const Vector3 reach = camera + offset.Normalized() * distance;
    // Stretching or shortening the line also moves its end off the floor, so the hit's own height
    // is put back.
    const Vector3 spot{reach.x, position.y, reach.z};
    m_selectedPlacementLocation = spot;
    GetTransform().SetPosition(spot);
    // The camera is taken at the spot's height, so the sequence turns towards the player without
    // tilting. Straight below the camera the difference is zero and gives no direction, so the
    // rotation is left alone.
    const Vector3 facing = Vector3{camera.x, position.y, camera.z} - spot;
    if (facing != Vector3::Zero())
        GetTransform().SetRotation(Quaternion::LookRotation(facing));
    m_elevation = position.y;
}

void IntroSequenceController::OnLateUpdate()
{
    if (!m_showIndicator || m_sequenceActive || !m_playerCamera || !m_selectedPlacementLocation)
        return;
    Transform& indicator = m_placementIndicator->GetTransform();
    indicator.SetPosition(*m_selectedPlacementLocation);
    // Here the camera's real height counts, so the marker tilts up towards it, unlike the
    // sequence. It is worked out again on each update because the camera moves between hits.
    const Vector3 facing = m_playerCamera->GetTransform().Position() - *m_selectedPlacementLocation;
    if (facing != Vector3::Zero())
        indicator.SetRotation(Quaternion::LookRotation(facing));
    if (!m_placementIndicator->IsVisible())
        m_placementIndicator->SetVisibility(true);
}

void GameViewController::Describe(TypeBuilder<GameViewController>& type)
{
    using Self = GameViewController;
    type.Field<&Self::m_environmentGroup>(Optional)
        .Field<&Self::m_hudGroup>(Optional)
        .Field<&Self::m_introSequence>()
        .Field<&Self::m_camera>();
}

void GameViewController::Initialize(Callback<> onSequenceComplete)
{
    // The object is switched on first because the sequence's Initialize works on the lists and the
    // timeline that its OnAwake collects.
    if (!m_introSequence->GetSceneObject().IsActiveSelf())
        m_introSequence->GetSceneObject().SetActive(true);
    m_introSequence->Initialize(m_camera->GetCamera(), std::move(onSequenceComplete));
    for (const Ref<SceneObject>& group : {m_environmentGroup, m_hudGroup}) {
        if (group && !group->IsActiveSelf())
            group->SetActive(true);
    }
    GetTransform().SetPosition({});
    // The next hit sets the floor height afresh, which lets a reset correct a badly found floor.
    m_floorPositionSet = false;
}

void GameViewController::Activate()
{
    m_introSequence->Activate();
}

void GameViewController::SetViewFloorPosition(float y)
{
    GetTransform().SetPosition({0, y, 0});
    m_floorPositionSet = true;
}

void GameViewController::OnSignalFired(const ARDidDetectHitTestSignal& signal)
{
    m_introSequence->SetPlacementPosition(signal.Position);
    // Only the first hit after Initialize moves the whole view. With hits at heights -1.4 and then
    // -1.2, the view stays at -1.4 and the second hit only aims the sequence.
    if (!m_floorPositionSet)
        SetViewFloorPosition(signal.Position.y);
}

} // namespace Tavro
