/*
 * Loads the multipage tips as a list and turns them into a map for lookup by type. The map is
 * built once loading has filled the list, so TryGetOptions finds nothing before that.
 */
#include "flows/ftue/JITOptionsArchive.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void JITOptionsArchive::MultipageJIT::Describe(TypeBuilder<MultipageJIT>& type)
{
    type.Field<&MultipageJIT::Type>().Field<&MultipageJIT::Options>();
}

void JITOptionsArchive::Describe(TypeBuilder<JITOptionsArchive>& type)
{
    type.Field<&JITOptionsArchive::m_multipageJITsList>().AfterLoad(&JITOptionsArchive::RebuildMap);
}

void JITOptionsArchive::RebuildMap()
{
    // Without this, a second load would keep tips that the new list no longer has.
    m_multipageJITs.clear();
    for (const MultipageJIT& entry : m_multipageJITsList)
        m_multipageJITs.insert_or_assign(static_cast<int32_t>(entry.Type), entry.Options);
}

bool JITOptionsArchive::TryGetOptions(PlayerTutorialType type,
                                      MultipageAlertModalViewController::Options& options) const
{
    const auto found = m_multipageJITs.find(static_cast<int32_t>(type));
    if (found == m_multipageJITs.end())
        return false;
    // Written only on a hit; on a miss the caller's options stay untouched.
    options = found->second;
    return true;
}

} // namespace Tavro
