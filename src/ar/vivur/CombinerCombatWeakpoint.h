#pragma once

#include "di/Factory.h"
#include "di/Lifecycle.h"
#include "engine/base/DateTime.h"
#include "engine/object/Ref.h"
#include "protocol/Protos.h"
#include "protocol/vivur/Vivur.h"
#include "signals/ISignalListener.h"

namespace Tavro {

class SignalBus;
struct VivurCombatPlayerActionDidStartSignal;

/// One weak point of the vivur as this phone sees it: the server's message, and health lowered by replayed hits.
class CombinerCombatWeakpoint final : public ITickable, public ISignalListener<VivurCombatPlayerActionDidStartSignal> {
public:
    static void Describe(TypeBuilder<CombinerCombatWeakpoint>& type);
    explicit CombinerCombatWeakpoint(Protos::Vivur::VivurCombatVivurWeakPointProto proto);

    /// 0 to 4.
    int32_t Index() const { return static_cast<int32_t>(m_rawProto.VivurWeakPoint) - 1; }
    DateTime SpawnTime() const;
    DateTime DestroyTime() const;
    int32_t MaxHealth() const;
    int32_t Health() const { return m_cachedHealth; }
    /// Alive, spawned after its last destruction, and spawned by the server's clock.
    bool IsActive() const;
    const Protos::Vivur::VivurCombatVivurWeakPointProto& RawProto() const { return m_rawProto; }

    void Update(const Protos::Vivur::VivurCombatVivurWeakPointProto& proto);
    void ReceiveDamage(int32_t amount);
    void Tick() override;
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;

private:
    void Add();
    void Remove();

    Ref<SignalBus> m_signalBus;
    Protos::Vivur::VivurCombatVivurWeakPointProto m_rawProto;
    int32_t m_cachedHealth = 0;
    bool m_hasBeenAdded = false;
};

/// Makes the vivur's weak points; each is ticked and hears the fight's actions.
class CombinerCombatWeakpointFactory
    : public IFactory<std::unique_ptr<CombinerCombatWeakpoint>(const Protos::Vivur::VivurCombatVivurWeakPointProto&)> {
};

class CombinerCombatWeakpointFactoryImpl final : public CombinerCombatWeakpointFactory {
public:
    static void Describe(TypeBuilder<CombinerCombatWeakpointFactoryImpl>& type);
    std::unique_ptr<CombinerCombatWeakpoint>
    Create(const Protos::Vivur::VivurCombatVivurWeakPointProto& proto) override;

private:
    Ref<Container> m_container;
};

} // namespace Tavro
