/*
 * Drives the emote picker of a fight by taps and checks the fade of its list and the emotes it
 * sends. The fixture fills the emote templates, binds them with a recording combat manager and
 * then places the picker, which builds one button for each emote switched on. Tests tap, run the
 * fade to its end and look at the list's opacity, its canvas group and the recorded emotes. The
 * first tap on an emote closes the list to input at once, before the fade is over.
 */
#include "combat/views/CombatEmoteViewController.h"
#include "raid/emotes/EmoteAssetTemplates.h"
#include "raid/emotes/RaidEmoteAssetArchive.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/ui/StageTest.h"
#include "widgets/emotes/EmoteListView.h"
#include "widgets/emotes/EmoteUIView.h"

namespace Tavro {
namespace {

using Emote = Protos::Emote::EmoteType;

// The list starts hidden; each emote is a button with its picture, under the list.
constexpr const char* PICKER = R"({
  "RectTransform": {},
  "CombatEmoteViewController": {"m_emoteListView": "List", "m_emoteButton": "Emote"},
  "children": {
    "Emote": {"from": "@builtin/style/PrimaryButton", "RectTransform": {"anchor": "Bottom", "size": [120, 48]}},
    "List": {"RectTransform": {"anchor": "Center", "size": [300, 80]}, "CanvasGroup": {"alpha": 0, "interactable": false},
             "ListLayout": {"axis": "Horizontal", "spacing": 8},
             "EmoteListView": {"m_emoteParentTransform": ".", "m_emoteUIViewPrefab": {
               "RectTransform": {"size": [64, 64]}, "LayoutElement": {"min": [64, 64]}, "Image": {}, "Button": {},
               "Tavro.UIButton": {"m_textView": null}, "EmoteUIView": {"m_image": ".", "m_button": "."}}}}
  }
})";

/// The picker of a fight on the stage, with two emotes offered and one switched off.
class CombatEmotes : public StageTest {
protected:
    CombatEmotes()
    {
        // Services are bound before the picker is placed, as its views find their templates,
        // pictures and manager through the container.
        Container& container = GetContainer();
        auto templates = std::make_unique<EmoteAssetTemplates>();
        for (const auto& [emote, enabled] : {std::pair(Emote::EMOTE_TYPE_GOOD, true),
                                             {Emote::EMOTE_TYPE_WAVE, true},
                                             {Emote::EMOTE_TYPE_ANGRY, false}})
            templates->AddOrUpdateInfo({.Enabled = enabled,
                                        .Emote = emote,
                                        .AssetBundleName = "builtin",
                                        .PrefabName = "combat/art/StatusArmor"});
        // The reference is taken before the unique pointer moves into the member; the object
        // itself stays where it is, so the binding remains valid as long as the member owns it.
        container.BindInstance<IEmoteAssetTemplates>(Ref<IEmoteAssetTemplates>(templates.get()));
        m_templates = std::move(templates);
        container.Bind<RaidEmoteAssetArchive>().As<IAsyncAssetArchive<Emote, Sprite>>();
        container.BindInstance<ICombatManager>(Ref(&m_combatManager));
        m_picker = Place<CombatEmoteViewController>(PICKER);
        m_list = m_picker->GetComponentInChildren<EmoteListView>();
        // The buttons do not have to exist right after placing, so frames run until two are there.
        // The emote switched off never adds a third.
        EXPECT_TRUE(RunUntil([&] { return m_list->GetComponentsInChildren<EmoteUIView>().size() == 2; }));
    }

    std::unique_ptr<EmoteAssetTemplates> m_templates;
    RecordingCombatManager m_combatManager;
    Ref<CombatEmoteViewController> m_picker;
    Ref<EmoteListView> m_list;
};

TEST_F(CombatEmotes, TheButtonFadesTheListOfOfferedEmotesInAndOut)
{
    const auto icons = m_list->GetComponentsInChildren<EmoteUIView>();
    ASSERT_EQ(icons.size(), 2u) << "only the emotes switched on";
    // The buttons keep the order in which the emotes were added, which lets the next test pick the
    // wave by index 1.
    EXPECT_EQ(icons[0]->Emote(), Emote::EMOTE_TYPE_GOOD);
    EXPECT_TRUE(m_list->Hidden());

    Tap(*m_picker, "Emote");
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(m_list->Opacity(), 1);
    EXPECT_TRUE(m_list->GetCanvasGroup().IsInteractable());

    Tap(*m_picker, "Emote");
    RunSeconds(FADE_SECONDS);
    EXPECT_TRUE(m_list->Hidden());
    // Opening and closing the list must not count as a choice.
    EXPECT_TRUE(m_combatManager.sentEmotes.empty());
}

TEST_F(CombatEmotes, AnEmoteTappedTwiceIsSentOnceAndTheListFadesOut)
{
    Tap(*m_picker, "Emote");
    RunSeconds(FADE_SECONDS);
    // Kept in a reference so that the second tap hits the same view while the list is already
    // fading.
    const Ref<EmoteUIView> wave = m_list->GetComponentsInChildren<EmoteUIView>()[1];
    Tap(*wave);
    // The send happens once because the list stops being interactable in the same step as the
    // first tap; waiting for the fade to end would let the second tap through.
    EXPECT_FALSE(m_list->GetCanvasGroup().IsInteractable()) << "deaf at once";
    Tap(*wave);
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(m_combatManager.sentEmotes, std::vector<Emote>{Emote::EMOTE_TYPE_WAVE});
    EXPECT_TRUE(m_list->Hidden());
}

} // namespace
} // namespace Tavro
