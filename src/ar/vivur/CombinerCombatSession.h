/*
 * Declares the model of a running vivur fight: the session, its players with their characters, and
 * the objects of the shared room. The interfaces offer a read-only view to listeners, while the
 * final classes add the calls by which the session changes them. The session owns the player map
 * and passes messages and action signals down to the player, which passes them on to its
 * character. Sessions and players are made by their factories, because both depend on services or
 * links that a bare constructor call does not set up.
 */
#pragma once

#include "ar/vivur/CombinerCombatCharacterStats.h"
#include "ar/vivur/CombinerCombatWeakpoint.h"
#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/VivurCombatPlayerAction.h"
#include "di/Factory.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "signals/ISignalListener.h"

#include <map>
#include <memory>
#include <vector>

namespace Tavro {

class IContactGameMasterTemplates;
class IPlayerManager;
class SignalBus;
struct CombinerCombatTimerDamagedSignal;
struct VivurCombatCharacterActivateShieldSignal;
struct VivurCombatPlayerActionDidDealDamageSignal;
struct VivurCombatPlayerActionDidStartSignal;

/// A fighter's character: its display, its stats and its shield.
class IVivurCombatSessionCharacter {
public:
    virtual ~IVivurCombatSessionCharacter() = default;
    virtual Protos::Common::Character Character() const = 0;
    virtual std::string DisplayName() const = 0;
    virtual Protos::Common::Alignment Alignment() const = 0;
    // Includes damage applied locally since the last message.
    virtual const CombinerCombatCharacterStats& Stats() const = 0;
    // Empty until a shield action has been applied.
    virtual const std::optional<CombinerCombatCharacterShieldStats>& ShieldStats() const = 0;
    // Turns false on a server message with health below 1, not on local damage, so it can still be
    // true while Stats() already shows no health.
    virtual bool IsAlive() const = 0;
    virtual bool IsShieldActive() const = 0;
};

/// One player of the fight; the vivur is one too.
class IVivurCombatSessionPlayer {
public:
    virtual ~IVivurCombatSessionPlayer() = default;
    virtual int32_t PlayerIndex() const = 0;
    // True when the message holds the human form. Every other case counts as not human, including
    // a message with neither form set.
    virtual bool IsHuman() const = 0;
    virtual const IVivurCombatSessionCharacter& Character() const = 0;
    virtual std::string Codename() const = 0;
    virtual bool IsLocalPlayer() const = 0;
    // The last message as received. Damage applied locally shows up in Character().Stats() but not
    // here.
    virtual const Protos::Vivur::VivurCombatPlayerProto& RawProto() const = 0;
    /// Keyed by the zero-based index.
    virtual const std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>>& WeakPoints() const = 0;
    virtual bool IsStunned() const = 0;
};

// Holds two sources side by side: the raw message, which gives the display data, and the stats
// derived from it, which local attacks may move ahead until the next Update(). It fires no signals
// itself; the player that owns it compares the stats and does so.
class VivurCombatSessionCharacter final : public IVivurCombatSessionCharacter {
public:
    explicit VivurCombatSessionCharacter(const Protos::Vivur::VivurCombatCharacterProto& proto);

    Protos::Common::Character Character() const override;
    std::string DisplayName() const override;
    Protos::Common::Alignment Alignment() const override;
    const CombinerCombatCharacterStats& Stats() const override { return m_stats; }
    const std::optional<CombinerCombatCharacterShieldStats>& ShieldStats() const override { return m_shieldStats; }
    bool IsAlive() const override { return m_isAlive; }
    // The optional is tested first, so a character that never raised a shield reports false.
    bool IsShieldActive() const override { return m_shieldStats && m_shieldStats->IsShieldActive(); }

    void Update(const Protos::Vivur::VivurCombatCharacterProto& proto);
    void ApplyAction(const VivurCombatPlayerAction& action);
    void ApplyShield(const VivurCombatPlayerAction& action);
    // One way: nothing sets the flag back, and the owning player relies on that to announce a
    // death once.
    void MarkDead() { m_isAlive = false; }

private:
    Protos::Vivur::VivurCombatCharacterProto m_rawProto;
    CombinerCombatCharacterStats m_stats;
    // Update() does not reset this, so a shield known from an action outlives the messages that
    // follow.
    std::optional<CombinerCombatCharacterShieldStats> m_shieldStats;
    bool m_isAlive = true;
};

/// A player as the last message told it, with the vivur's weak points and stun.
class VivurCombatSessionPlayer final : public IVivurCombatSessionPlayer {
public:
    // The factory's injected references, handed over together. Any of them may be null as far as
    // the player is concerned: each use is guarded, and a missing one costs only its feature, such
    // as signals or new weak points.
    struct Services {
        Ref<SignalBus> SignalBus;
        Ref<IPlayerManager> PlayerManager;
        Ref<IContactGameMasterTemplates> ContactTemplates;
        Ref<CombinerCombatWeakpointFactory> WeakpointFactory;
    };

    // Takes over the character but not the weak points or the stun times; those arrive with the
    // first Update(). It also leaves the alive flag set, whatever the health in the message.
    VivurCombatSessionPlayer(const Protos::Vivur::VivurCombatPlayerProto& proto, Services services);

    int32_t PlayerIndex() const override { return m_rawProto.PlayerIndex; }
    bool IsHuman() const override;
    const IVivurCombatSessionCharacter& Character() const override { return m_character; }
    std::string Codename() const override;
    bool IsLocalPlayer() const override;
    const Protos::Vivur::VivurCombatPlayerProto& RawProto() const override { return m_rawProto; }
    const std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>>& WeakPoints() const override
    {
        return m_weakPoints;
    }
    bool IsStunned() const override;

    // Takes a whole new message and may fire the stats signal and then the death signal.
    void Update(const Protos::Vivur::VivurCombatPlayerProto& proto);
    void ApplyAction(const VivurCombatPlayerAction& action);
    // Unlike ApplyAction(), this fires no signal.
    void ApplyShield(const VivurCombatPlayerAction& action);
    void TickWeakPoints();

    static std::shared_ptr<VivurCombatSessionPlayer> Self(const std::shared_ptr<IVivurCombatSessionPlayer>& player);

private:
    void UpdateWeakPoints(const Protos::Vivur::VivurCombatAIPlayerProto& ai);
    void FireStatsChanged(const CombinerCombatCharacterStats& previous);

    Services m_services;
    Protos::Vivur::VivurCombatPlayerProto m_rawProto;
    VivurCombatSessionCharacter m_character;
    // Owned here and never erased, so a pointer to a weak point holds for as long as the player
    // lives.
    std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>> m_weakPoints;
    DateTime m_stunStart;
    DateTime m_stunStop;
    // Weak on purpose: a shared pointer to itself would keep the player alive forever.
    std::weak_ptr<VivurCombatSessionPlayer> m_self;

    // Needed so that the factory can set m_self after construction.
    friend class VivurCombatSessionPlayerFactoryImpl;
};

/// Makes a fight's player from the server's player message.
class VivurCombatSessionPlayerFactory
    : public IFactory<std::shared_ptr<VivurCombatSessionPlayer>(const Protos::Vivur::VivurCombatPlayerProto&)> {};

// Holds the services on behalf of the players, so that the session can make one from a message
// alone.
class VivurCombatSessionPlayerFactoryImpl final : public VivurCombatSessionPlayerFactory {
public:
    static void Describe(TypeBuilder<VivurCombatSessionPlayerFactoryImpl>& type);
    std::shared_ptr<VivurCombatSessionPlayer> Create(const Protos::Vivur::VivurCombatPlayerProto& proto) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<IPlayerManager> m_playerManager;
    Ref<IContactGameMasterTemplates> m_contactTemplates;
    Ref<CombinerCombatWeakpointFactory> m_weakpointFactory;
};

/// One entry of the latest batch of the fight's log.
struct VivurCombatLogEntry {
    std::shared_ptr<IVivurCombatSessionPlayer> Player; ///< None when the index named nobody.
    VivurCombatPlayerAction Action;
    Protos::Vivur::VivurCombatLogEntryProto RawProto;

    // Position in the server's log; the session's poll cursor is taken from this value.
    int32_t LogIndex() const { return RawProto.LogIndex; }
    // Stays usable when Player is null, since it comes from the raw entry.
    int32_t PlayerIndex() const { return RawProto.PlayerIndex; }
};

/// The objects that the server spawned in the shared room, by object id.
class IVivurCombatOrmekSession {
public:
    virtual ~IVivurCombatOrmekSession() = default;
    virtual std::optional<std::string> SessionID() const = 0;
    virtual const OrderedMap<std::string, EnemyOrmekObjectInfo>& Enemies() const = 0;
    virtual const OrderedMap<std::string, ProjectileOrmekObjectInfo>& Projectiles() const = 0;
    virtual const OrderedMap<std::string, AmmoPickupOrmekObjectInfo>& AmmoPickups() const = 0;
    virtual const OrderedMap<std::string, StationOrmekObjectInfo>& Stations() const = 0;
};

// Sorts the objects of each message into one map per type, so a lookup by handle searches only the
// type the caller asks for.
class VivurCombatOrmekSession final : public IVivurCombatOrmekSession {
public:
    std::optional<std::string> SessionID() const override;
    const OrderedMap<std::string, EnemyOrmekObjectInfo>& Enemies() const override { return m_enemies; }
    const OrderedMap<std::string, ProjectileOrmekObjectInfo>& Projectiles() const override { return m_projectiles; }
    const OrderedMap<std::string, AmmoPickupOrmekObjectInfo>& AmmoPickups() const override { return m_ammoPickups; }
    const OrderedMap<std::string, StationOrmekObjectInfo>& Stations() const override { return m_stations; }

    /// Objects are added and updated, never removed.
    void Apply(const Protos::Vivur::VivurCombatOrmekProto& proto);
    // The spawn time of the handle is not compared.
    const EnemyOrmekObjectInfo* TryGetEnemyInfo(const OrmekObjectHandle& handle) const;
    // Null when no projectile with that id has been seen, as with the lookups for the other types.
    const ProjectileOrmekObjectInfo* TryGetProjectileInfo(const OrmekObjectHandle& handle) const;
    const AmmoPickupOrmekObjectInfo* TryGetAmmoPickupInfo(const OrmekObjectHandle& handle) const;

private:
    // Empty until the first message about the room, which is how SessionID() tells that there is
    // no room yet.
    std::optional<Protos::Vivur::VivurCombatOrmekProto> m_rawProto;
    OrderedMap<std::string, EnemyOrmekObjectInfo> m_enemies;
    OrderedMap<std::string, ProjectileOrmekObjectInfo> m_projectiles;
    OrderedMap<std::string, AmmoPickupOrmekObjectInfo> m_ammoPickups;
    OrderedMap<std::string, StationOrmekObjectInfo> m_stations;
};

/// The client's picture of one running vivur fight, re-applied from every reply; each change is a signal.
class CombinerCombatSession final : public ISignalListener<VivurCombatPlayerActionDidStartSignal>,
                                    public ISignalListener<VivurCombatPlayerActionDidDealDamageSignal>,
                                    public ISignalListener<VivurCombatCharacterActivateShieldSignal>,
                                    public ISignalListener<CombinerCombatTimerDamagedSignal> {
public:
    static void Describe(TypeBuilder<CombinerCombatSession>& type);
    // Stores the message and the values fixed by it, but fires nothing and adds no players. The
    // session needs injection and then Start() before it is of full use.
    explicit CombinerCombatSession(Protos::Vivur::VivurCombatProto proto);

    const std::string& CombatID() const { return m_combatID; }
    int64_t VivurID() const { return m_vivurID; }
    // Creation and start time, like the two ids, are read once at construction; Apply() refreshes
    // the end time only.
    DateTime CreationTime() const { return m_creationTime; }
    DateTime StartTime() const { return m_startTime; }
    DateTime EndTime() const { return m_endTime; }
    // State and result hold their zero values until Start() has applied the creation message.
    Protos::Vivur::VivurCombatState State() const { return m_state; }
    Protos::Vivur::VivurCombatResult Result() const { return m_result; }
    const VivurCombatOrmekSession& OrmekSession() const { return m_ormekSession; }
    // Only the latest non-empty batch, not the whole history. The next one clears the vector, so
    // references to its entries must not be kept.
    const std::vector<VivurCombatLogEntry>& Log() const { return m_log; }
    /// The cursor of the next poll; none before a batch.
    std::optional<int32_t> LastLogIndex() const;
    bool HasStarted() const { return m_hasStarted; }
    // Null until a human with the local codename joins through the log, and null again after that
    // player leaves.
    const std::shared_ptr<IVivurCombatSessionPlayer>& LocalPlayer() const { return m_localPlayer; }
    // Sorted by player index, with the vivur among them. The map changes while a log batch is
    // applied, so a loop over it must not run code that may add or remove players.
    const std::map<int32_t, std::shared_ptr<VivurCombatSessionPlayer>>& Players() const { return m_players; }
    const VivurCombatSharedState& SharedState() const { return m_sharedState; }
    const Protos::Vivur::VivurCombatProto& RawProto() const { return m_rawProto; }

    /// Applies the creation message, once.
    void Start();
    // Takes every later message. Parts that are missing, such as log, room or shared ammo, leave
    // the current values alone, while the end time, state and result are read each time. Needs the
    // injected bus and player factory.
    void Apply(const Protos::Vivur::VivurCombatProto& proto);
    // Null for an index that has not joined or has already left.
    std::shared_ptr<IVivurCombatSessionPlayer> TryGetPlayer(int32_t index) const;
    /// The first player that is not human.
    std::shared_ptr<IVivurCombatSessionPlayer> TryGetEnemy() const;
    int32_t HumanPlayerCount() const;
    /// Lets the weak points add themselves once their spawn time passes.
    void Tick();

    // Reacts to the start of an action, where ammo is gained or spent.
    void OnSignalFired(const VivurCombatPlayerActionDidStartSignal& signal) override;
    // Reacts when the damage lands, which is when the stats change; the ammo was already settled
    // at the start.
    void OnSignalFired(const VivurCombatPlayerActionDidDealDamageSignal& signal) override;
    void OnSignalFired(const VivurCombatCharacterActivateShieldSignal& signal) override;
    // Moves the end time locally until the next message sets it again.
    void OnSignalFired(const CombinerCombatTimerDamagedSignal& signal) override;

private:
    void UpdateLog(const Protos::Vivur::VivurCombatProto& proto);
    void UpdatePlayers(const Protos::Vivur::VivurCombatProto& proto);
    void AddPlayer(const Protos::Vivur::VivurCombatPlayerProto& proto);
    void RemovePlayer(const Protos::Vivur::VivurCombatPlayerProto& proto);
    // Builds a player without adding it to the map; a leave by an unknown player depends on that.
    std::shared_ptr<VivurCombatSessionPlayer> MakePlayer(const Protos::Vivur::VivurCombatPlayerProto& proto);
    // This and SetEndTime() fire on every call, whereas SetState() and SetResult() fire on a
    // change only.
    void SetSharedState(VivurCombatSharedState state);
    void SetEndTime(DateTime endTime);
    void SetState(Protos::Vivur::VivurCombatState state);
    void SetResult(Protos::Vivur::VivurCombatResult result);
    // Returns a reference, so the fallback used without a player manager has static storage.
    const std::string& LocalCodename() const;

    Ref<SignalBus> m_signalBus;
    Ref<IPlayerManager> m_playerManager;
    Ref<VivurCombatSessionPlayerFactory> m_playerFactory;

    // Must stay ahead of the ids and times below, as the constructor initialises those from it and
    // members are initialised in the order of declaration.
    Protos::Vivur::VivurCombatProto m_rawProto;
    std::string m_combatID;
    int64_t m_vivurID = 0;
    DateTime m_creationTime;
    DateTime m_startTime;
    DateTime m_endTime;
    Protos::Vivur::VivurCombatState m_state{};
    Protos::Vivur::VivurCombatResult m_result{};
    VivurCombatOrmekSession m_ormekSession;
    // Its last entry gives the poll cursor, so it must not be emptied without a new batch to
    // replace it.
    std::vector<VivurCombatLogEntry> m_log;
    bool m_hasStarted = false;
    // Shares ownership with the map, so it has to be cleared when that player is removed.
    std::shared_ptr<IVivurCombatSessionPlayer> m_localPlayer;
    std::map<int32_t, std::shared_ptr<VivurCombatSessionPlayer>> m_players;
    VivurCombatSharedState m_sharedState;
};

/// Makes a fight's session from the server's combat message.
class CombinerCombatSessionFactory
    : public IFactory<std::unique_ptr<CombinerCombatSession>(const Protos::Vivur::VivurCombatProto&)> {};

// Depends on the container alone, since the session's own services are injected when the container
// makes it.
class CombinerCombatSessionFactoryImpl final : public CombinerCombatSessionFactory {
public:
    static void Describe(TypeBuilder<CombinerCombatSessionFactoryImpl>& type);
    // The caller becomes the sole owner and still has to call Start().
    std::unique_ptr<CombinerCombatSession> Create(const Protos::Vivur::VivurCombatProto& proto) override;

private:
    Ref<Container> m_container;
};

} // namespace Tavro
