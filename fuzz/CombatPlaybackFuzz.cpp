#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/session/ICombatSession.h"
#include "combat/archives/CombatInfoToastAssetArchive.h"
#include "combat/combatants/CombatCharacterAnimationController.h"
#include "combat/core/CombatGameMasterTemplates.h"
#include "combat/playback/CombatActionManager.h"
#include "combat/playback/actions/CombatActionList.h"
#include "combat/playback/views/DeckManipulationViews.h"
#include "combat/screens/CombatInfoViewController.h"
#include "combat/screens/CombatUI.h"
#include "combat/session/CombatSessionManager.h"
#include "combat/session/CombatUpdateQueue.h"
#include "combat/views/hud/StatusEffectView.h"
#include "combat/views/toasts/CombatToastViews.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "di/Container.h"
#include "di/Context.h"
#include "engine/base/Log.h"
#include "engine/content/Content.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/scene/PrefabPool.h"
#include "protocol/combatv2/CombatV2.h"
#include "sandbox/content/Authored.h"
#include "sandbox/tour/OpenBundles.h"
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

/// The overlay over the fight with both sides' numbers, status effects and toasts, on its authored layout. Each
/// players' update of the session reaches it as the combatants pass it on: each side's numbers now and before.
struct Overlay final : ISignalListener<CombatSessionPlayersDidUpdateSignal> {
    explicit Overlay(Container& root)
        : info(root.Instantiate(Content::Load<CombatInfoViewController>("combat/CombatInfo")))
        , bus(root.Resolve<SignalBus>())
    {
    }

    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override
    {
        for (const bool isNpc : {false, true}) {
            const std::optional<CombatPlayer> player =
                isNpc ? signal.Session->GetNpcPlayer(0) : signal.Session->GetNonNPCPlayer(0);
            if (!player)
                continue;
            CombatPlayer previous;
            if (!signal.Session->TryGetPreviousPlayer(player->Codename, previous))
                previous = *player;
            bus->Fire(CombatantStatsDidUpdateSignal{.Player = std::make_shared<const CombatPlayer>(*player),
                                                    .PrevPlayer = std::make_shared<const CombatPlayer>(previous)});
        }
    }

    Ref<CombatInfoViewController> info;
    Ref<SignalBus> bus;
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
        // The toasts come from their own bundle, open from the start, and are made under the overlay's parent.
        root.Bind<Sandbox::OpenBundles>().InterfacesOnly();
        const Ref<Transform> toasts(&toastParent->GetTransform());
        root.Bind<Tarrow::PrefabPool>(toasts);
        root.BindInstance(Content::Load<CombatInfoToastAssetArchive>("combat/InfoToastArchive")).Queued();
        root.Bind<CombatToastViewPool>(toasts);
        root.Start();
        overlay.emplace(root);
        root.Resolve<SignalBus>()->AddListener<CombatSessionPlayersDidUpdateSignal>(*overlay);
    }

    ~Playback()
    {
        if (overlay)
            Contexts::Root()->Resolve<SignalBus>()->RemoveListener<CombatSessionPlayersDidUpdateSignal>(*overlay);
    }

    testing::NiceMock<MockPlayerManager> player;
    RecordingCombatManager combatManager;
    BodilessCombatants combatants;
    Ref<SceneObject> toastParent = SceneObject::Create("Toasts");
    std::optional<Overlay> overlay;
};

} // namespace

// A combat record as the server sends it, played back from each state that the session may be in before it: whatever
// it holds, its actions are queued and run to their ends or time-outs while the fight's overlay draws both sides'
// numbers and effects from each update and explains each gain with a toast to its end, and the deck feedback of its
// cards shows no more cards than a deck can hold.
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
    // The session starts from the same fight with both sides' numbers unknown, so that the record's are news to it.
    auto start = std::make_shared<Protos::CombatV2::CombatV2Proto>(*record);
    for (auto& [codename, player] : start->Players)
        player.Character.Mutable() = {};
    sessions->StartSession(start, {}, {});
    const auto bus = root.Resolve<SignalBus>();
    for (const auto& [codename, player] : record->Players)
        bus->Fire(CombatantDidSpawnSignal{playback.combatants.SpawnCombatant(CombatPlayer(player))});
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
    // The overlay explains each gain in turn, and each explanation ends.
    const auto& info = *playback.overlay->info;
    for (size_t second = 0, most = 4 * info.QueuedCount() + 4; second < most && info.QueuedCount() > 0; ++second)
        runtime.RunFrame(1);
    Require(info.QueuedCount() == 0);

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
