#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/playback/CombatActionManager.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/playback/views/DeckManipulationViews.h"
#include "combat/screens/CombatUI.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "combat/session/ICombatSession.h"
#include "combat/views/hud/CombatantStatsView.h"
#include "combat/views/hud/CombatantStatusEffectsView.h"
#include "combat/views/hud/StatusEffectView.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "protocol/combatv2/CombatV2.h"
#include "sandbox/content/Authored.h"
#include "signals/CombatSignals.h"
#include "signals/CombatantSignals.h"
#include "signals/SignalBus.h"
#include "signals/SignalBusInstaller.h"
#include "tests/combat/BodilessCombatants.h"
#include "tests/combat/RecordingCombatManager.h"
#include "tests/support/MockPlayerManager.h"

#include <cstdlib>

using namespace Tavro;

namespace {

using State = Protos::CombatV2::CombatV2Proto_CombatState;

void Require(bool holds)
{
    if (!holds)
        std::abort();
}

/// Both sides' numbers and status effects on their authored views, set from every players' update of the session as
/// the fight's overlay sets them.
struct Hud final : ISignalListener<CombatSessionPlayersDidUpdateSignal> {
    explicit Hud(Container& root)
    {
        for (const bool isNpc : {false, true}) {
            stats.push_back(root.Instantiate(Content::Load<CombatantStatsView>("combat/CombatantStats")));
            effects.push_back(root.Instantiate(Content::Parse<CombatantStatusEffectsView>(
                fmt::format(R"({{"CombatantStatusEffectsView": {{"m_isNpc": {}}}}})", isNpc))));
        }
    }

    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override
    {
        for (const bool isNpc : {false, true}) {
            const std::optional<CombatPlayer> player =
                isNpc ? signal.Session->GetNpcPlayer(0) : signal.Session->GetNonNPCPlayer(0);
            if (!player)
                continue;
            stats[isNpc]->SetStats(player->Character, true);
            effects[isNpc]->SetStatusEffects(player->Character.StatusEffects);
        }
    }

    std::vector<Ref<CombatantStatsView>> stats;
    std::vector<Ref<CombatantStatusEffectsView>> effects;
};

struct Playback {
    explicit Playback(Container& root)
    {
        root.Install<SignalBusInstaller>();
        DeclareSignals<CombatSessionStateDidChangeSignal, CombatSessionPlayersDidUpdateSignal,
                       CombatSessionDidStartSignal, CombatSessionDidEndSignal, CombatSessionDidLogSignal,
                       CombatDidSkipIntroSignal, CombatantStatsDidUpdateSignal,
                       CombatBackgroundCharacterIntroDidTriggerSignal>(root);
        root.BindInstance<IPlayerManager>(Ref(&player));
        root.Bind<CombatGameMasterTemplates>().WithInterfaces();
        root.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        root.Bind<CombatSessionManager>();
        root.Bind<CombatUpdateQueue>();
        root.BindInstance<ICombatManager>(Ref(&combatManager));
        root.BindInstance<ICombatantsManager>(Ref(&combatants));
        root.Bind<CombatReactionAnimationHelper>();
        root.Bind<CombatUI>();
        root.Bind<CombatActionList>().WithInterfaces().AsOwnClass();
        root.Bind<CombatActionManager>(CombatActionSettings{}).WithInterfaces().AsOwnClass();
        root.BindInstance(Content::Parse<StatusEffectView>(R"({
            "StatusEffectView": {"m_image": "Icon", "m_amountText": "Amount", "m_turnCounterText": "Turns"},
            "children": {"Icon": {"Image": {}}, "Amount": {"Label": {}, "UITextView": {}}, "Turns": {"Label": {}, "UITextView": {}}}})"));
        root.Bind<StatusEffectView::FactoryImpl>().As<StatusEffectView::Factory>();
        root.Start();
        hud.emplace(root);
        root.Resolve<SignalBus>()->AddListener<CombatSessionPlayersDidUpdateSignal>(*hud);
    }

    ~Playback()
    {
        if (hud)
            Contexts::Root()->Resolve<SignalBus>()->RemoveListener<CombatSessionPlayersDidUpdateSignal>(*hud);
    }

    testing::NiceMock<MockPlayerManager> player;
    RecordingCombatManager combatManager;
    BodilessCombatants combatants;
    std::optional<Hud> hud;
};

} // namespace

// A combat record as the server sends it, played back from each state that the session may be in before it: whatever
// it holds, its actions are queued and run to their ends or time-outs while both sides' numbers and effects are drawn
// from each update, and the deck feedback of its cards shows no more cards than a deck can hold.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    std::shared_ptr<Protos::CombatV2::CombatV2Proto> record;
    try {
        record = std::make_shared<Protos::CombatV2::CombatV2Proto>(
            Protos::CombatV2::CombatV2Proto::Parse(ByteView(data + 1, size - 1)));
    } catch (const Protocol::DecodeError&) {
        return 0;
    }
    const LogSink quiet([](LogLevel, std::string_view) {});
    Runtime runtime;
    Sandbox::Authored::Mount();
    Container& root = Contexts::CreateRoot();
    Playback playback(root);
    const auto sessions = root.Resolve<CombatSessionManager>();
    sessions->StartSession(record, {}, {});
    for (const auto& [codename, player] : record->Players)
        playback.combatants.SpawnCombatant(CombatPlayer(player));
    auto before = std::make_shared<Protos::CombatV2::CombatV2Proto>(*record);
    before->CombatState = State(data[0] % 9);
    sessions->SetState(*before);
    const auto templates = root.Resolve<CombatGameMasterTemplates>();
    for (const auto& entry : record->CombatLog) {
        for (const auto& behavior : entry.CombatCard.OrDefault().Behaviors) {
            if (const auto add = behavior.AddToDeckBehavior())
                templates->AddOrUpdateCard(add->CombatCard, {});
        }
    }
    root.Resolve<CombatActionManager>()->AddCombatActions(record);
    // Every action ends by itself or at its time-out: at most one time-out for each step, and a few more.
    const auto list = root.Resolve<CombatActionList>();
    const size_t mostSeconds = 8 * (record->CombatLog.size() + 3);
    for (size_t second = 0; second < mostSeconds && list->Count() > 0; ++second)
        runtime.RunFrame(1);
    Require(list->Count() == 0);

    const auto deck = root.Instantiate(Content::Parse<DeckManipulationView>(
        R"({"DeckManipulationView": {"m_cardPrefab": "@builtin/characters/CombatCard", "m_deckTransform": "."}})"));
    for (const auto& entry : record->CombatLog) {
        if (entry.CombatCard)
            deck->ShowInsertedCards(CombatCard(*entry.CombatCard), Protos::CombatV2::CombatTargetV2(entry.Id % 3), {},
                                    {});
        runtime.RunFrame(1);
        Require(deck->ActiveCardCount() <= DeckManipulationView::MOST_CARDS);
    }
    return 0;
}
