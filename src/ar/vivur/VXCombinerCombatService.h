#pragma once

#include "ar/api/vivur/ICombinerCombatService.h"
#include "engine/object/Ref.h"

namespace Tavro {

class IRPCManager;
class IVivurCombatCharacterTemplates;
class VXTimeService;
namespace Latency {
class ILatencyCalculator;
}

/// The client of the server's four vivur fight methods. Starts and polls are timed, and their replies set the server
/// time.
class VXCombinerCombatService final : public ICombinerCombatService {
public:
    static void Describe(TypeBuilder<VXCombinerCombatService>& type);

    void StartCombat(const CombinerCombatContext& context,
                     Callback<void(const StartVivurCombatResult&)> callback) override;
    void LeaveCombat(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                     Callback<void(const LeaveVivurCombatResult&)> callback) override;
    void UpdateCombat(const CombinerCombatContext& context, std::optional<int32_t> lastCombatLogIndex,
                      std::span<const VivurCombatPlayerAction> predictions,
                      std::span<const VivurCombatPlayerMovement> movements,
                      Callback<void(const UpdateVivurCombatResult&)> callback) override;
    void GetRewards(const CombinerCombatContext& context, const CombinerAnalytics& analytics,
                    Callback<void(const GetVivurCombatRewardsResult&)> callback) override;

    /// The method's name and the device's time, so that two requests of one method differ.
    static std::string SampleKey(std::string_view methodName);

private:
    Ref<IRPCManager> m_rpcManager;
    Ref<IVivurCombatCharacterTemplates> m_characterTemplates;
    Ref<Latency::ILatencyCalculator> m_latencyCalculator;
    Ref<VXTimeService> m_timeService;
};

} // namespace Tavro
