/*
 * Keeps a table of named places and remembers in a persistent store which one was chosen. The
 * table is built from the asset's list once injection is done, and the manager looks names up in
 * it. At start the default place's name goes into the store if no choice is there; later changes
 * are saved first and then announced with the new coordinates.
 */
#include "debug/location/DebugTeleportManager.h"

#include "signals/DebugSignals.h"
#include "signals/SignalBus.h"

namespace Tavro {

void DebugTeleportLocations::Location::Describe(TypeBuilder<Location>& type)
{
    type.Field<&Location::Name>().Field<&Location::Latitude>().Field<&Location::Longitude>();
}

void DebugTeleportLocations::Describe(TypeBuilder<DebugTeleportLocations>& type)
{
    type.Field<&DebugTeleportLocations::m_locations>().Field<&DebugTeleportLocations::m_defaultLocation>();
    type.AfterInject(&DebugTeleportLocations::IndexLocations);
}

void DebugTeleportLocations::IndexLocations()
{
    // Of two entries with the same name, the later one's position stays.
    for (const Location& location : m_locations)
        m_availableLocations[location.Name] = {location.Latitude, location.Longitude};
}

void DebugTeleportData::Describe(TypeBuilder<DebugTeleportData>& type)
{
    type.Field<&DebugTeleportData::SelectedLocationName>();
}

void DebugTeleportLocationDataStore::Describe(TypeBuilder<DebugTeleportLocationDataStore>& type)
{
    type.NoMembers();
}

void DebugTeleportManager::Describe(TypeBuilder<DebugTeleportManager>& type)
{
    type.Inject(&DebugTeleportManager::m_dataStore)
        .Inject(&DebugTeleportManager::m_locations)
        .Inject(&DebugTeleportManager::m_signalBus);
}

void DebugTeleportManager::Initialize()
{
    // A store without data and one with an empty name both count as no choice yet.
    if (!m_dataStore->Data() || m_dataStore->Data()->SelectedLocationName.empty())
        m_dataStore->SetData(std::make_shared<DebugTeleportData>(m_locations->DefaultLocation().Name));
}

std::pair<std::string, LatLng> DebugTeleportManager::SelectedLocation() const
{
    // Initialize must have run first: it makes sure that the store holds data to read.
    const std::string& name = m_dataStore->Data()->SelectedLocationName;
    if (const LatLng* position = m_locations->AvailableLocations().TryGet(name))
        return {name, *position};
    return {};
}

void DebugTeleportManager::ChangeLocation(const std::string& name)
{
    const LatLng* position = m_locations->AvailableLocations().TryGet(name);
    // Leaves before the store is touched, so an unknown name neither replaces the saved choice nor
    // fires the signal.
    if (!position)
        return;
    m_dataStore->Data()->SelectedLocationName = name;
    m_dataStore->Save();
    m_signalBus->Fire(DebugTeleportLocationDidChangeSignal{*position});
}

} // namespace Tavro
