/*
 * Builds a tappable icon for each enabled emote once its picture has loaded, and on a pick reports
 * the emote and fades the list out.
 */
#include "widgets/emotes/EmoteListView.h"

#include "di/Container.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/emote/Emote.h"
#include "raid/api/emotes/IEmoteAssetTemplates.h"
#include "widgets/emotes/EmoteUIView.h"

namespace Tavro {

void EmoteListView::Describe(TypeBuilder<EmoteListView>& type)
{
    using Self = EmoteListView;
    type.Field<&Self::m_emoteUIViewPrefab>()
        .Field<&Self::m_emoteParentTransform>()
        .Inject(&Self::m_emoteTemplates)
        .Inject(&Self::m_emoteAssetArchive)
        .Inject(&Self::m_container);
}

void EmoteListView::OnStart()
{
    // The loads are started without waiting for one another, so a slow picture does not hold up
    // the rest.
    for (const auto& [emote, info] : m_emoteTemplates->AssetInfo())
        if (info.IsEnabled)
            AddEmote(info.Type);
}

Task<> EmoteListView::AddEmote(Protos::Emote::EmoteType emote)
{
    const Ref<Sprite> sprite = co_await m_emoteAssetArchive->GetAsync(emote);
    // The icon is created only after this test, so an emote without a picture leaves no empty
    // place in the list.
    if (!sprite)
        co_return;
    const Ref<EmoteUIView> icon = m_container->Instantiate(m_emoteUIViewPrefab, m_emoteParentTransform);
    icon->Set(emote, sprite);
    icon->OnEmoteTapped += {this, &EmoteListView::OnIconTapped};
    m_emoteInstances.push_back(icon);
}

void EmoteListView::OnIconTapped(Protos::Emote::EmoteType emote)
{
    OnEmoteTapped(emote);
    // Raycasts are switched off before the fade starts, so a second tap on the fading list can't
    // pick another emote.
    SetBlocksRaycasts(false);
    FadeOut(DEFAULT_FADE_SECONDS);
}

} // namespace Tavro
