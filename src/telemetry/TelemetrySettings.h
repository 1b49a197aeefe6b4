#pragma once

#include "engine/scene/Asset.h"

namespace Tavro {

/// How the game's telemetry service behaves, as authored.
class TelemetrySettings final : public Asset {
public:
    static void Describe(TypeBuilder<TelemetrySettings>& type);

    bool EnabledInEditor = false; ///< Not read by the client.
    float FlushInterval = 1;      ///< Seconds of scaled game time between periodic flushes.
};

/// The attribution service's configuration for one environment, as authored. The key comes with the data.
class UAConfiguration final : public Asset {
public:
    enum class Environment : int32_t { Dev, QA, Release };

    struct AppsFlyerSymols {
        static void Describe(TypeBuilder<AppsFlyerSymols>& type);

        UAConfiguration::Environment Environment = UAConfiguration::Environment::Dev;
        std::string AndroidDevKey;
        std::string IosDevKey;
        std::string AppId;
    };

    static void Describe(TypeBuilder<UAConfiguration>& type);

    AppsFlyerSymols AppFlyersConfig;
};

} // namespace Tavro
