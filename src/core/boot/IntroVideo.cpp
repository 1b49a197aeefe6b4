/*
 * Plays a video and a separate sound clip together, then reports the end once the video finishes
 * or is skipped. OnStart hides the camera and begins preparing the clip; PlayIntroVideo waits for
 * m_banksLoaded before it shows the camera and starts both. The natural end and the skip meet in
 * EndReached.
 */
#include "core/boot/IntroVideo.h"

#include "core/api/boot/AnyInput.h"
#include "core/audio/AudioAssetManager.h"
#include "core/audio/SonvelAudioClip.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/ports/VideoPlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "telemetry/api/prelogin/IPreLoginTelemetryService.h"

namespace Tavro {

void IntroVideo::Describe(TypeBuilder<IntroVideo>& type)
{
    type.Field<&IntroVideo::m_camera>(Optional)
        .Field<&IntroVideo::m_videoPlayer>(Optional)
        .Inject(&IntroVideo::m_audioAssetManager)
        .Inject(&IntroVideo::m_preLoginTelemetryService);
}

void IntroVideo::OnStart()
{
    if (m_camera)
        m_camera->SetEnabled(false);
    StartRoutine(PrepareAudioClip());
}

Routine IntroVideo::PrepareAudioClip()
{
    co_await WaitUntil([this] { return m_audioAssetManager->InitialAssetsLoaded(); });
    m_audioAssetManager->TryCreateSonvelAudioClip(TavroAudioEventName::IntroVideo, m_videoAudioClip);
    // This is set whether or not a clip was created, since PlayIntroVideo waits on it. Without a
    // clip the video plays without this sound.
    m_banksLoaded = true;
}

Routine IntroVideo::PlayIntroVideo(Callback<> onComplete)
{
    co_await WaitUntil([this] { return m_banksLoaded; });
    if (m_camera)
        m_camera->SetEnabled(true);
    if (!m_videoPlayer) {
        LogError("Video Player Reference does not exist");
        // The callback still has to come, or a caller waiting for the intro would never go on.
        onComplete();
        co_return;
    }

    m_onComplete += std::move(onComplete);
    // The handlers are attached before playback starts, so the end cannot come before there is
    // someone to hear it.
    m_videoPlayer->LoopPointReached += {this, &IntroVideo::EndReached};
    m_videoPlayer->Prepare();
    co_await WaitUntil([this] { return m_videoPlayer->IsPrepared(); });
    m_videoPlayer->Play();
    if (m_videoAudioClip)
        m_videoAudioClip->Play();
}

void IntroVideo::OnUpdate()
{
    // The IsPlaying test ignores input given before the video starts, and keeps a touch held over
    // several frames from skipping again after Stop.
    if (!m_videoPlayer || !m_videoPlayer->IsPlaying() || (Input::Touches().empty() && !AnyInput::IsHeld()))
        return;
    m_videoPlayer->Stop();
    if (m_videoAudioClip)
        m_videoAudioClip->Stop(true);
    // EndReached passes this flag to telemetry, so it must be set before the call.
    m_didSkip = true;
    EndReached(*m_videoPlayer);
}

void IntroVideo::EndReached(VideoPlayer&)
{
    m_preLoginTelemetryService->RecordSizzleVideoComplete(m_didSkip);
    m_onComplete();
    if (m_camera)
        m_camera->GetSceneObject().SetActive(false);
}

} // namespace Tavro
