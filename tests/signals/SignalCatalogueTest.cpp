// Every signal header in one file, as a feature that hears many of them includes them: a record defined in two
// headers would not build here.
#include "account/api/NewsSignals.h"
#include "account/api/player/IPlayerGameMasterTemplates.h"
#include "ar/api/ARSignals.h"
#include "ar/api/CombinerSignals.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "inventory/api/GeodeInteractionSignals.h"
#include "inventory/api/InventorySignals.h"
#include "inventory/api/items/IItemGameMasterTemplates.h"
#include "missions/api/MissionSignals.h"
#include "missions/api/NarrativeSignals.h"
#include "protocol/common/Language.h"
#include "protocol/deployable/Deployable.h"
#include "raid/api/RaidSignals.h"
#include "signals/AssetSignals.h"
#include "signals/AudioSignals.h"
#include "signals/CharacterSignals.h"
#include "signals/DebugSignals.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/LocalizationSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/RPCSignals.h"
#include "signals/SceneSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/StringTemplateSignals.h"
#include "signals/TemplateSignals.h"
#include "signals/TutorialSignals.h"
#include "signals/UISignals.h"
#include "social/api/SocialSignals.h"
#include "store/api/ShopSignals.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using SignalCatalogueTest = SignalTest;

/// Notes where each record that it hears lives.
template <class Signal>
struct AddressRecorder final : ISignalListener<Signal> {
    // Keeps the address alone, to be compared later and not read through.
    void OnSignalFired(const Signal& signal) override { heard.push_back(&signal); }

    std::vector<const Signal*> heard;
};

TEST_F(SignalCatalogueTest, AFireWithoutArgumentsDeliversTheZeroValuedRecord)
{
    // The recorders are set up before the fires, as a listener added afterwards would have missed
    // them.
    const auto& languages = Record<LanguageDidChangeSignal>();
    const auto& floors = Record<CombatRaidWillStartFloorSignal>();
    // No record is passed, so the bus has to make one itself; its fields must hold their zero
    // values and not leftovers.
    Bus().Fire<LanguageDidChangeSignal>();
    Bus().Fire<CombatRaidWillStartFloorSignal>();

    ASSERT_EQ(languages.size(), 1);
    EXPECT_EQ(languages.front().Language, Corvane::SharedProtos::Common::Language::LANGUAGE_UNSET);
    ASSERT_EQ(floors.size(), 1);
    EXPECT_EQ(floors.front().CurrentFloor, 0);
}

TEST_F(SignalCatalogueTest, ACartridgeAvailabilityWithoutATypeShowsNoEffect)
{
    // The record below is built from its first two fields alone. CosmeticType is left to its
    // default, which has to be the value for no effect, so that a sender who knows of no type can
    // omit it.
    const auto& availability = Record<MapRegionCartridgeAvailabilityDidChangeSignal>();
    Bus().Fire(MapRegionCartridgeAvailabilityDidChangeSignal{"region", true});

    ASSERT_EQ(availability.size(), 1);
    EXPECT_EQ(availability.front().CosmeticType,
              Corvane::SharedProtos::Deployable::DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_NONE);
}

TEST_F(SignalCatalogueTest, EachTemplateFamilyIsASignalOfItsOwn)
{
    using ItemsDidUpdate = GameMasterTemplateDidUpdateSignal<IItemGameMasterTemplates>;
    using PlayersDidUpdate = GameMasterTemplateDidUpdateSignal<IPlayerGameMasterTemplates>;
    // Both signals come from one template and differ in its argument alone. A bus that told them
    // apart by the template's name would deliver the players' update to the items' recorder too.
    const auto& items = Record<ItemsDidUpdate>();
    const auto& players = Record<PlayersDidUpdate>();
    Bus().Fire(PlayersDidUpdate{});

    EXPECT_TRUE(items.empty());
    EXPECT_EQ(players.size(), 1);
}

// Compares addresses, not contents: a copy made for the bus or for one listener would carry equal
// values and still fail.
TEST_F(SignalCatalogueTest, EveryListenerOfASceneChangeIsHandedTheFirersOwnRecord)
{
    // Declared directly, since this test subscribes its own recorders, which must find the signal
    // declared when they are created.
    Declare<MainSceneDidChangeSignal>();
    const auto first = GetContainer().Create<AddressRecorder<MainSceneDidChangeSignal>>();
    const auto second = GetContainer().Create<AddressRecorder<MainSceneDidChangeSignal>>();
    // A named record, so its address stays valid for the comparisons after the fire.
    const MainSceneDidChangeSignal change{};
    Bus().Fire(change);

    EXPECT_THAT(first->heard, testing::ElementsAre(&change));
    EXPECT_THAT(second->heard, testing::ElementsAre(&change));
}

} // namespace
} // namespace Tavro
