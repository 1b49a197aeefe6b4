#pragma once

#include "engine/object/Event.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
class VideoPlayer;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;
class IPreLoginTelemetryService;
class SonvelAudioClip;

/// Plays the intro video with its sound. A touch or a key skips it.
class IntroVideo final : public Component {
public:
    static void Describe(TypeBuilder<IntroVideo>& type);

    /// The routine ends when the video starts; the callback comes at its end.
    Routine PlayIntroVideo(Callback<> onComplete);
    void EndReached(VideoPlayer& player);

private:
    void OnStart() override;
    void OnUpdate() override;

    Routine PrepareAudioClip();

    Ref<Camera> m_camera;
    Ref<VideoPlayer> m_videoPlayer;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<IPreLoginTelemetryService> m_preLoginTelemetryService;
    Event<> m_onComplete;
    bool m_banksLoaded = false;
    std::shared_ptr<SonvelAudioClip> m_videoAudioClip;
    bool m_didSkip = false;
};

} // namespace Tavro
