/*
 * Turns the names a derived context supplies into a list without repeats once its fields are
 * loaded, and ends the subscription on destruction.
 */
#include "assets/contexts/ScriptableAssetContextBase.h"

#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void ScriptableAssetContextBase::Describe(TypeBuilder<ScriptableAssetContextBase>& type)
{
    type.Field<&ScriptableAssetContextBase::m_scope>()
        .Field<&ScriptableAssetContextBase::m_activateContextImmediately>()
        .Field<&ScriptableAssetContextBase::m_requiresAllBundlesLoaded>()
        .AfterLoad(&ScriptableAssetContextBase::OnAfterDeserialize);
}

ScriptableAssetContextBase::~ScriptableAssetContextBase()
{
    // A destructor is noexcept by default, so an exception leaving it would end the program.
    Guarded([this] { End(); });
}

void ScriptableAssetContextBase::OnAfterDeserialize()
{
    // Cleared first, so a second load replaces the list.
    m_bundleNames.clear();
    for (BundleNameSet seen; std::string & name : GetAssetBundleNames()) {
        // The first occurrence keeps its place: A, B, A becomes A, B.
        if (seen.insert(name).second)
            m_bundleNames.push_back(std::move(name));
    }
}

} // namespace Tavro
