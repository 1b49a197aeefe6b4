/*
 * Runs one companion reveal as a chain of asynchronous steps and timelines. InitializeTinkrel
 * clears the stage and BuildTinkrel fills it, then PlayIntro waits for the camera and starts the
 * intro. OnIntroComplete sets off the inspect, OnEmoteComplete reports the intro as finished, and
 * the collection signal picks the closing timeline. TinkrelCollectionSequenceComplete switches the
 * cameras off and CleanUp resets the stage after a delay. The timelines share one director, so
 * each Play replaces the asset before it. The coroutines are static and hold a Ref to the reveal,
 * which they test again after waiting because it may be gone by then.
 */
#include "companions/reveal/TinkrelReveal.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "map/api/camera/IMapCameraController.h"
#include "robots/models/CharacterModel.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "robots/tinkrels/TinkrelInspectHelper.h"
#include "signals/SignalBus.h"

namespace Tavro {

void TinkrelReveal::Describe(TypeBuilder<TinkrelReveal>& type)
{
    using Self = TinkrelReveal;
    type.Field<&Self::m_tinkrelStage>()
        .Field<&Self::m_content>()
        .Field<&Self::m_director>()
        .Field<&Self::m_introTimeline>()
        .Field<&Self::m_keepTimeline>()
        .Field<&Self::m_salvageTimeline>()
        .Field<&Self::m_cameraRoot>()
        .Field<&Self::m_disableAndDestroyDelay>()
        .Inject(&Self::m_tinkrelFactory)
        .Inject(&Self::m_signalBus)
        .Inject(&Self::m_cameraController, Optional)
        .Method<&Self::OnIntroComplete>()
        .Method<&Self::OnEmoteComplete>()
        .Method<&Self::TinkrelCollectionSequenceComplete>();
}

void TinkrelReveal::InitializeTinkrel(Protos::Tinkrel::TinkrelV3Type tinkrelType)
{
    DestroyModel();
    BuildTinkrel(this, tinkrelType);
}

void TinkrelReveal::DestroyModel()
{
    if (m_tinkrelModel)
        Destroy(&m_tinkrelModel->GetSceneObject());
    // Both references go together, as the helper sits on the destroyed model and OnIntroComplete
    // relies on its null check.
    m_tinkrelModel = nullptr;
    m_tinkrelInspectHelper = nullptr;
}

Task<> TinkrelReveal::BuildTinkrel(Ref<TinkrelReveal> self, Protos::Tinkrel::TinkrelV3Type tinkrelType)
{
    // Numbers this build: if a second call raises the counter from 1 to 2 during the first one's
    // wait, the first finds 1 != 2 and destroys its own model.
    const uint32_t request = ++self->m_buildRequest;
    const Ref<CharacterModel> model =
        co_await self->m_tinkrelFactory->Create(std::nullopt, self->m_tinkrelStage, tinkrelType);
    if (!model)
        co_return;
    // A newer reveal, or the end of this one, leaves the late model behind.
    if (!self || request != self->m_buildRequest) {
        Destroy(&model->GetSceneObject());
        co_return;
    }
    self->m_tinkrelModel = model;
    self->m_tinkrelInspectHelper = model->GetComponentInChildren<TinkrelInspectHelper>(true);
    if (!self->m_tinkrelInspectHelper)
        co_return;
    self->m_tinkrelInspectHelper->ConfigureForInspect(false);
    PlayIntro(self);
}

Task<> TinkrelReveal::PlayIntro(Ref<TinkrelReveal> self)
{
    // One frame passes before the first look at the blend. Without a camera controller or brain
    // the loop ends at once and the intro starts.
    co_await NextFrame();
    while (self && self->m_cameraController && self->m_cameraController->CameraBrain()
           && self->m_cameraController->CameraBrain()->IsBlending())
        co_await NextFrame();
    if (self)
        self->Play(self->m_introTimeline);
}

void TinkrelReveal::Play(const Ref<Engine::TimelineAsset>& timeline)
{
    m_director->SetAsset(timeline);
    m_director->Play();
}

void TinkrelReveal::OnIntroComplete()
{
    if (m_tinkrelInspectHelper)
        m_tinkrelInspectHelper->Inspect();
}

void TinkrelReveal::OnEmoteComplete()
{
    m_signalBus->Fire(TinkrelCollectionIntroSequenceDidFinishSignal{});
}

void TinkrelReveal::OnSignalFired(const TinkrelCollectionDidFinishSignal& signal)
{
    Play(signal.DidKeep ? m_keepTimeline : m_salvageTimeline);
}

void TinkrelReveal::TinkrelCollectionSequenceComplete()
{
    m_cameraRoot->SetActive(false);
    CleanUp(this);
}

Task<> TinkrelReveal::CleanUp(Ref<TinkrelReveal> self)
{
    co_await WaitSeconds(self->m_disableAndDestroyDelay);
    if (!self)
        co_return;
    // Every animated object goes back to its timeline's first frame, so that the next reveal starts from there.
    for (const Ref<Engine::TimelineAsset>& timeline :
         {self->m_salvageTimeline, self->m_keepTimeline, self->m_introTimeline})
        self->Rewind(timeline);
    self->m_content->SetActive(false);
    self->DestroyModel();
}

// Evaluate comes last because it applies the pose for the time set before it. CleanUp passes the
// intro last, which leaves that asset in the director.
void TinkrelReveal::Rewind(const Ref<Engine::TimelineAsset>& timeline)
{
    m_director->SetAsset(timeline);
    m_director->SetTime(0);
    m_director->Stop();
    m_director->Evaluate();
}

} // namespace Tavro
