/*
 * Runs the buddy's manager against the loadout and inventory services and checks when the
 * companions beside the buddy are kept and when they are spawned again. The fixture binds
 * templates and factories, starts the container, gives the player three companions and creates the
 * manager last. A test then changes the loadouts or the buddy, hands the manager the update signal
 * through LoadoutChanged, and compares what stands, either as keys from Standing or as the very
 * same objects.
 */
#include "characters/buddy/BuddyBotManager.h"
#include "companions/TinkrelGameMasterTemplates.h"
#include "core/options/GameOptions.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/tinkrels/TinkrelFactory.h"
#include "signals/CharacterSignals.h"
#include "signals/DebugSignals.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/RewardTemplates.h"

namespace Tavro {
namespace {

using Protos::Tinkrel::Tinkrel;
using Protos::Tinkrel::TinkrelV3Type;
using Character = Protos::Common::Character;

constexpr Character ROBOT = Character::CHARACTER_TORVIK;
// Equip sends loadouts for ROBOT alone, so making this robot the buddy gives the manager a buddy
// without a loadout.
constexpr Character UNOWNED = Character::CHARACTER_SKARRA;
// The types 4, 6 and 8 differ from the keys 11, 12 and 13 in their templates, so a key seen in
// Standing shows that the type was looked up and not passed along.
constexpr TinkrelV3Type FIRST = TinkrelV3Type(4);
constexpr TinkrelV3Type SECOND = TinkrelV3Type(6);
constexpr TinkrelV3Type THIRD = TinkrelV3Type(8);

/// The buddy's manager with the debug companions on, over the real loadouts and bag; the buddy's and the companions'
/// objects load no model.
class BuddyBotTest : public LoadoutScreenFixture {
protected:
    BuddyBotTest()
    {
        Declare<DebugTinkrelSpawnSettingDidChangeSignal>();
        Container& container = GetContainer();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.BindInstance<IGameMasterTemplateService>(Ref(&m_templates));
        container.BindInstance(m_modelParent).OnlyFor<BuddyBotTinkrel>();
        BindFactory<BuddyBot::Factory>(
            container, [](Container&, Character) { return SceneObject::Create("Buddy")->AddComponent<BuddyBot>(); });
        BindFactory<BuddyBotTinkrel::Factory>(container, [this](Container& owner, Tinkrel tinkrel) {
            // All companions share one prefab; each gets its own key through the sub-container,
            // bound under TINKREL_ID.
            return owner.Instantiate(m_tinkrelPrefab, Placement{}, Unowned([tinkrel](Container& sub) {
                                         sub.BindValue(tinkrel).WithId(BuddyBotTinkrel::TINKREL_ID);
                                     }));
        });
        BindFactory<TinkrelFactory>(
            container, [](Container&, std::optional<Tinkrel>, Ref<Transform>, std::optional<TinkrelV3Type>) {
                // The task is already complete and holds a null model, so a companion has no load
                // to wait for.
                TaskSource<Ref<CharacterModel>> none;
                none.SetResult(nullptr);
                return none.ToTask();
            });
        StartContainer();
        // The bag was made before the companions' templates were bound: it is given them now.
        GetContainer().Inject(*Resolve<Inventory>());
        Resolve<GameOptions>()->CurrentOptions().DebugTinkrelSpawn = true;
        for (const auto& [type, key] : {std::pair{FIRST, Tinkrel(11)}, {SECOND, Tinkrel(12)}, {THIRD, Tinkrel(13)}}) {
            Protos::Settings::TinkrelV3TemplateProto tinkrel{.Type = type};
            // The single level entry carries the key and the record below is at level 1, so FIRST
            // comes out as key 11.
            tinkrel.Level.push_back({.AssetKey = key});
            Resolve<TinkrelGameMasterTemplates>()->SetTinkrel(tinkrel);
            Resolve<VXInventoryService>()->OnTinkrelRecordUpdated()({.TinkrelType = type, .Level = 1});
        }
        m_manager = GetContainer().Create<BuddyBotManager>();
    }

    /// The robot's loadout with a companion in place of each of the first cards.
    static void Equip(std::vector<TinkrelV3Type> companions)
    {
        // Slots are numbered from 1 in the order given: {SECOND, THIRD} puts type 6 in slot 1 and
        // type 8 in slot 2.
        Protos::characterloadout::CharacterLoadoutProto loadout{.Character = ROBOT, .Health = 100};
        int32_t slot = 1;
        for (const TinkrelV3Type companion : companions) {
            Protos::characterloadout::CharacterCombatCardSlotReplacementProto replacement{.Exists = true};
            replacement.SetTinkrelType(companion);
            loadout.CombatCardSlot.push_back(
                {.CharacterCombatCardSlot = Protos::characterloadout::CharacterCombatCardSlot(slot++),
                 .IsReplacementUnlocked = true,
                 .Replacement = replacement});
        }
        Loadouts().OnCharacterLoadoutUpdated(loadout);
    }

    // The signal carries no loadout, so the manager has to take the new state from elsewhere; call
    // this after Equip or a change of buddy.
    void LoadoutChanged() { m_manager->OnSignalFired(CharacterLoadoutDidUpdateSignal{}); }

    std::vector<Tinkrel> Standing() const
    {
        std::vector<Tinkrel> keys;
        // A null companion becomes a default key and is not skipped, so positions still line up
        // with the slots and a gap fails the comparison.
        for (const Ref<BuddyBotTinkrel>& tinkrel : m_manager->BuddyTinkrels())
            keys.push_back(tinkrel ? tinkrel->Tinkrel() : Tinkrel{});
        return keys;
    }

    RewardTemplates m_templates;
    Ref<Transform> m_modelParent = Ref(&SceneObject::Create("Models")->GetTransform());
    Ref<BuddyBotTinkrel> m_tinkrelPrefab = Content::Parse<BuddyBotTinkrel>(R"({"BuddyBotTinkrel": {}})");
    Ref<BuddyBotManager> m_manager;
};

TEST_F(BuddyBotTest, TheCompanionsStandWhileTheirSlotsMatchAndStayWithoutALoadout)
{
    Equip({FIRST, SECOND});
    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = ROBOT});
    LoadoutChanged();
    ASSERT_TRUE(m_manager->CurrentBuddy());
    ASSERT_EQ(Standing(), (std::vector{Tinkrel(11), Tinkrel(12)}));
    // Keys can't tell a kept companion from a new one of the same type, so the objects themselves
    // are compared.
    const std::vector<Ref<BuddyBotTinkrel>> first = m_manager->BuddyTinkrels();

    LoadoutChanged();
    EXPECT_EQ(m_manager->BuddyTinkrels(), first) << "the same companions in the same slots are kept";

    // A buddy that has no loadout yet leaves the companions standing, now following the new buddy.
    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = UNOWNED});
    LoadoutChanged();
    EXPECT_EQ(m_manager->BuddyTinkrels(), first);

    Loadouts().OnBuddyCharacterUpdated({.Exists = true, .Character = ROBOT});
    // SECOND was in slot 2 and is now in slot 1, so the match goes by slot and not by which
    // companions are present.
    Equip({SECOND, THIRD});
    LoadoutChanged();
    EXPECT_EQ(Standing(), (std::vector{Tinkrel(12), Tinkrel(13)})) << "another slot's companion spawns them again";
    Equip({SECOND});
    LoadoutChanged();
    EXPECT_EQ(Standing(), (std::vector{Tinkrel(12)})) << "as does a slot fewer";
}

} // namespace
} // namespace Tavro
