#pragma once

#include "assets/api/archives/IAssetArchive.h"
#include "engine/graphics/Sprite.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "protocol/Protos.h"
#include "protocol/emote/EmoteFwd.h"
#include "ui/kit/UIView.h"

#include <vector>

namespace Di {
class Container;
}

namespace Tavro {

class EmoteUIView;
class IEmoteAssetTemplates;

/// The emote picker: an icon for each enabled emote whose picture loads, in the order they arrive. A pick names the
/// emote and fades the list out.
class EmoteListView final : public Nerin::UIView {
public:
    static void Describe(TypeBuilder<EmoteListView>& type);

    Event<Protos::Emote::EmoteType> OnEmoteTapped;

protected:
    void OnStart() override;

private:
    Task<> AddEmote(Protos::Emote::EmoteType emote);
    void OnIconTapped(Protos::Emote::EmoteType emote);

    Ref<IEmoteAssetTemplates> m_emoteTemplates;
    Ref<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>> m_emoteAssetArchive;
    Ref<EmoteUIView> m_emoteUIViewPrefab;
    Ref<Transform> m_emoteParentTransform;
    Ref<Di::Container> m_container;
    std::vector<Ref<EmoteUIView>> m_emoteInstances;
};

} // namespace Tavro
