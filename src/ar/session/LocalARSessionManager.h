#pragma once

#include "ar/api/ARSignals.h"
#include "ar/api/session/IARSessionManager.h"
#include "ar/sdk/ARTypes.h"
#include "engine/scene/Component.h"
#include "signals/ISignalListener.h"
#include "signals/SceneSignals.h"

#include <memory>

namespace Tavro {

class SignalBus;

/// Runs a world-tracking session of this phone alone, made at the first start and reused by later ones, and says so
/// with ARSessionDidInitializeSignal and to the placers through ARSignals::AnySessionDidInitialize. Disposed with the
/// component.
class LocalARSessionManager : public Component, public IARSessionManager {
public:
    static void Describe(TypeBuilder<LocalARSessionManager>& type);

    Ref<Veltrix::Ormek::IARSession> Session() const override;
    std::optional<std::string> CurrentSessionID() const override { return std::nullopt; }

protected:
    void Join();
    void OnDestroy() override;

private:
    Veltrix::Ormek::WorldAlignment m_worldAlignment = Veltrix::Ormek::WorldAlignment::GravityAndHeading;
    bool m_enabledLightEstimation = true;
    bool m_enabledAutoFocus = true;
    Veltrix::Ormek::PlaneDetection m_planeDetection = Veltrix::Ormek::PlaneDetection::Horizontal;
    Ref<SignalBus> m_signalBus;
    Ref<ARSignals::AnySessionDidInitialize> m_outAnySessionDidInitialize;
    std::shared_ptr<Veltrix::Ormek::IARSession> m_arSession;
};

/// The AR moment scene's session, started once the moment's content is made.
class GenericARSessionManager final : public LocalARSessionManager, public ISignalListener<ARMomentInitializedSignal> {
public:
    static void Describe(TypeBuilder<GenericARSessionManager>& type);
    void OnSignalFired(const ARMomentInitializedSignal&) override { Join(); }
};

/// The AR intro's session, started when the intro's manager starts.
class AldricARSessionManager final : public LocalARSessionManager, public ISignalListener<AldricARInitializedSignal> {
public:
    static void Describe(TypeBuilder<AldricARSessionManager>& type);
    void OnSignalFired(const AldricARInitializedSignal&) override { Join(); }
};

/// The session of a scene that is in AR from its start, such as the model viewer's: run once the scene has loaded,
/// when everything in it that waits for a session is listening.
class SceneARSessionManager final : public LocalARSessionManager, public ISignalListener<SceneDidFinishLoadingSignal> {
public:
    static void Describe(TypeBuilder<SceneARSessionManager>& type);
    void OnSignalFired(const SceneDidFinishLoadingSignal&) override
    {
        if (!Session())
            Join();
    }
};

} // namespace Tavro
