/*
 * Binds one pool of emote views for each of the two prefabs, so that a user picks the kind by id.
 */
#include "raid/emotes/RaidEmotesInstaller.h"

#include "di/Pool.h"
#include "engine/reflect/TypeBuilder.h"
#include "widgets/emotes/EmoteUIView.h"

namespace Tavro {

void RaidEmotesInstaller::Describe(TypeBuilder<RaidEmotesInstaller>& type)
{
    using Self = RaidEmotesInstaller;
    type.Field<&Self::m_initialEmotePoolSize>(Optional)
        .Field<&Self::m_standardEmotePrefab>()
        .Field<&Self::m_targetedEmotePrefab>();
}

void RaidEmotesInstaller::InstallBindings(Container& container)
{
    using ID = EmoteUIView::Pool::ID;
    // The pools differ only in prefab and id. The id is the enum value's name as text, so renaming
    // a value changes the binding's id.
    const auto bind = [&](const Ref<EmoteUIView>& prefab, ID id) {
        BindPool<EmoteUIView::Pool>(
            container, {.original = prefab, .parent = GetTransform(), .initialSize = m_initialEmotePoolSize})
            .WithId(std::string(Engine::EnumName(id)));
    };
    bind(m_standardEmotePrefab, ID::Standard);
    bind(m_targetedEmotePrefab, ID::Targeted);
}

} // namespace Tavro
