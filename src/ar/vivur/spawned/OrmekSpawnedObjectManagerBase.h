#pragma once

#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/OrmekObjectInfos.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/spawned/OrmekSpawnedObjectBase.h"
#include "di/Lifecycle.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Task.h"
#include "signals/ISignalListener.h"

#include <memory>
#include <string>
#include <vector>

namespace Tavro {

/// What a manager knows of one spawned object: its info, its scene instance and this phone's mark on it.
template <class TInfo, class TObject>
class IOrmekSpawnedObjectRecord {
public:
    virtual ~IOrmekSpawnedObjectRecord() = default;
    /// Shared with the instance, and brought up to date by every session update.
    virtual const std::shared_ptr<TInfo>& Info() const = 0;
    virtual const Ref<TObject>& Instance() const = 0;
    virtual SpawnedObjectStatus Status() const = 0;
    virtual void SetStatus(SpawnedObjectStatus status) = 0;
};

/// Turns one of the session's tables of spawned objects into scene objects: an object has an instance while it is
/// active, and loses it at the first frame after it stops being active or this phone marks it consumed.
template <class TInfo, class TObject>
class OrmekSpawnedObjectManagerBase : public ITickable, public ISignalListener<VivurCombatOrmekSessionDidUpdateSignal> {
public:
    class ObjectRecord final : public IOrmekSpawnedObjectRecord<TInfo, TObject> {
    public:
        const std::shared_ptr<TInfo>& Info() const override { return m_info; }
        const Ref<TObject>& Instance() const override { return m_instance; }
        SpawnedObjectStatus Status() const override { return m_status; }
        void SetStatus(SpawnedObjectStatus status) override { m_status = status; }

        bool HasSpawned() const { return static_cast<bool>(m_instance); }
        bool IsRetrieving() const { return m_isRetrieving; }
        bool IsActive() const { return m_status == SpawnedObjectStatus::None && m_info->IsActive(); }
        bool IsDisposed() const { return m_isDisposed; }

    private:
        friend class OrmekSpawnedObjectManagerBase;

        void Dispose()
        {
            if (m_instance) {
                m_instance->Despawn();
                m_instance = nullptr;
            }
            m_isDisposed = true;
        }

        std::shared_ptr<TInfo> m_info = std::make_shared<TInfo>();
        Ref<TObject> m_instance;
        bool m_isRetrieving = false;
        SpawnedObjectStatus m_status = SpawnedObjectStatus::None;
        bool m_isDisposed = false;
    };

    /// The handle's spawn time is not compared: records are kept by object id.
    ObjectRecord* TryGetObjectRecord(const std::string& objectId) const
    {
        const std::shared_ptr<ObjectRecord>* record = m_objectRecords.TryGet(objectId);
        return record ? record->get() : nullptr;
    }
    ObjectRecord* TryGetObjectRecord(const OrmekObjectHandle& handle) const
    {
        return TryGetObjectRecord(handle.ObjectID);
    }
    /// Only an instance that is present.
    Ref<TObject> TryGetObject(const std::string& objectId) const
    {
        const ObjectRecord* record = TryGetObjectRecord(objectId);
        return record ? record->Instance() : nullptr;
    }
    Ref<TObject> TryGetObject(const OrmekObjectHandle& handle) const { return TryGetObject(handle.ObjectID); }
    const OrderedMap<std::string, std::shared_ptr<ObjectRecord>>& ObjectRecords() const { return m_objectRecords; }

    /// Drops what is no longer active and starts the instances that are missing; the map changes only after the walk.
    void Tick() override
    {
        for (auto& [id, record] : m_objectRecords) {
            if (!record->IsActive()) {
                record->Dispose();
                m_tempPickupRemovalQueue.push_back(id);
            } else if (!record->HasSpawned() && !record->IsRetrieving()) {
                AssignInstance(this, record);
            }
        }
        for (const std::string& id : m_tempPickupRemovalQueue)
            m_objectRecords.erase(id);
        m_tempPickupRemovalQueue.clear();
    }

    /// Brings the records up to date; creation and removal wait for the next frame.
    void OnSignalFired(const VivurCombatOrmekSessionDidUpdateSignal& signal) override
    {
        for (const auto& [id, info] : GetSpawnedObjects(signal.OrmekSession)) {
            const std::string& objectId = info.Handle().ObjectID;
            std::shared_ptr<ObjectRecord>* record = m_objectRecords.TryGet(objectId);
            // An expired object gets no record; one that has a record still hears of it, since the update that
            // collects or destroys an object has usually expired by the time it arrives.
            if (!record && info.HasExpired())
                continue;
            if (!record)
                record = &(m_objectRecords[objectId] = std::make_shared<ObjectRecord>());
            *(*record)->m_info = info;
        }
    }

protected:
    virtual const OrderedMap<std::string, TInfo>& GetSpawnedObjects(const IVivurCombatOrmekSession& session) const = 0;
    /// Completes with the new instance, or with none.
    virtual Task<Ref<TObject>> CreateObjectInstance(std::shared_ptr<TInfo> info) = 0;

private:
    static Task<> AssignInstance(Ref<OrmekSpawnedObjectManagerBase> self, std::shared_ptr<ObjectRecord> record)
    {
        record->m_isRetrieving = true;
        Ref<TObject> instance;
        try {
            instance = co_await self->CreateObjectInstance(record->m_info);
        } catch (const CancelledError&) {
            throw;
        } catch (const std::exception& error) {
            // The record stays marked as creating, so this object is not tried again while it lives.
            LogException(error);
            co_return;
        }
        record->m_instance = instance;
        if (record->m_isDisposed && instance) {
            instance->Despawn();
            record->m_instance = nullptr;
        }
        record->m_isRetrieving = false;
    }

    OrderedMap<std::string, std::shared_ptr<ObjectRecord>> m_objectRecords;
    std::vector<std::string> m_tempPickupRemovalQueue;
};

} // namespace Tavro
