/*
 * Looks up a hand-placed character model by its protocol ID. Both TryGetAsset overloads hand their
 * own list to one shared template, which needs only that a binding type has fields called ID and
 * Prefab. The Describe functions give those fields and the two lists to the reflection builder.
 */
#include "robots/models/CharacterPrefabArchiveAsset.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/common/Character.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {
namespace {

template <class Binding, class Id>
bool Find(const std::vector<Binding>& bindings, Id id, Ref<CharacterModel>& model)
{
    // The scan runs from the front and stops at the first match, so of two bindings with the same
    // ID only the earlier is returned.
    const auto found = std::ranges::find(bindings, id, &Binding::ID);
    // The output is written on a miss too, so a model the caller held there before is cleared.
    model = found == bindings.end() ? nullptr : found->Prefab;
    return found != bindings.end();
}

} // namespace

void CharacterPrefabArchiveAsset::CharacterBinding::Describe(TypeBuilder<CharacterBinding>& type)
{
    type.Field<&CharacterBinding::ID>().Field<&CharacterBinding::Prefab>();
}

void CharacterPrefabArchiveAsset::TinkrelBinding::Describe(TypeBuilder<TinkrelBinding>& type)
{
    type.Field<&TinkrelBinding::ID>().Field<&TinkrelBinding::Prefab>();
}

void CharacterPrefabArchiveAsset::Describe(TypeBuilder<CharacterPrefabArchiveAsset>& type)
{
    type.Field<&CharacterPrefabArchiveAsset::m_characterAssets>()
        .Field<&CharacterPrefabArchiveAsset::m_tinkrelAssets>();
}

bool CharacterPrefabArchiveAsset::TryGetAsset(Protos::Common::Character character, Ref<CharacterModel>& model) const
{
    return Find(m_characterAssets, character, model);
}

bool CharacterPrefabArchiveAsset::TryGetAsset(Protos::Tinkrel::Tinkrel tinkrel, Ref<CharacterModel>& model) const
{
    return Find(m_tinkrelAssets, tinkrel, model);
}

} // namespace Tavro
