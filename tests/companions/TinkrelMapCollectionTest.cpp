#include "companions/TinkrelGameMasterTemplates.h"
#include "companions/collection/TinkrelMapCollectionViewController.h"
#include "companions/details/TinkrelUpgradeModalViewController.h"
#include "companions/reveal/TinkrelRevealObjects.h"
#include "core/stringtemplates/DynamicStringTemplateManager.h"
#include "core/stringtemplates/VXDynamicStringTemplateService.h"
#include "inventory/relics/IClientRelicSpawnTemplates.h"
#include "missions/narrative/ContactGameMasterTemplates.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/IdleGeodes.h"
#include "ui/controls/UIButton.h"

namespace Tavro {
namespace {

/// No cartridge or model arrives: the screen shows its texts only.
struct NoCartridges final : TinkrelRevealCartridge::Factory {
    static void Describe(TypeBuilder<NoCartridges>& type) { type.NoMembers(); }
    Task<Ref<TinkrelRevealCartridge>> Create(Protos::Relic::Relic) override { co_return nullptr; }
};
struct NoModels final : TinkrelRevealModel::Factory {
    static void Describe(TypeBuilder<NoModels>& type) { type.NoMembers(); }
    Task<Ref<TinkrelRevealModel>> Create(Protos::Tinkrel::Tinkrel) override { co_return nullptr; }
};

/// The priced geode's screen in the game's UI, for a companion that the player does not own yet.
class TinkrelMapCollectionTest : public LoadoutScreenFixture {
protected:
    TinkrelMapCollectionTest()
    {
        Declare<TinkrelCollectionAnimationDidFinishSignal,
                GameMasterTemplateDidUpdateSignal<IContactGameMasterTemplates>>();
        Container& container = GetContainer();
        container.Bind<TinkrelGameMasterTemplates>().WithInterfaces();
        container.Bind<VXDynamicStringTemplateService>().WithInterfaces();
        container.Bind<DynamicStringTemplateManager>().WithInterfaces();
        container.Bind<IdleGeodes>().As<IMapRegionGeodesManager>();
        container.Bind<NoCartridges>().As<TinkrelRevealCartridge::Factory>();
        container.Bind<NoModels>().As<TinkrelRevealModel::Factory>();
        StartContainer();
    }

    Ref<TinkrelMapCollectionViewController> Open(const ClientRelicSpawnData& relic)
    {
        const auto screen = Window().Present<TinkrelMapCollectionViewController>(
            true, Unowned([&](TinkrelMapCollectionViewController& collection) {
                collection.Prepare(MapGeodeData{}, relic, nullptr);
            }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }
};

TEST_F(TinkrelMapCollectionTest, ARelicWithoutAGeodeDisplayOpensAsACartridgeOfNoKindAndSaysSo)
{
    const auto screen = Open({.Relic = Protos::Relic::Relic::RELIC_GEODE_TYPE_ENCRYPTED_1});
    EXPECT_EQ(TakeErrors("has no geode display"), 1);
    EXPECT_TRUE(screen);
}

TEST_F(TinkrelMapCollectionTest, AnUpgradeWithoutTheNextCardOpensNoModal)
{
    const auto screen = Open(
        {.GeodeDisplayData = GeodeDisplayData{
             .TinkrelType = Protos::Tinkrel::TinkrelV3Type::TINKRELV3_BLOWBACK_ABILITY_1, .IsTinkrelCartridge = true}});
    // The button shows only for a companion that can level up; its tap is what the guard stands behind.
    Ref<UIButton> upgrade;
    for (const Ref<UIButton>& button : screen->GetComponentsInChildren<UIButton>(true)) {
        if (button->GetSceneObject().Name() == "Upgrade")
            upgrade = button;
    }
    ASSERT_TRUE(upgrade);
    upgrade->OnTap()();
    RunSeconds(FADE_SECONDS);
    EXPECT_EQ(TakeLog(LogLevel::Warning, "No upgraded card for TINKRELV3_BLOWBACK_ABILITY_1"), 1);
    EXPECT_FALSE(Scenes::FindComponent<TinkrelUpgradeModalViewController>());
}

} // namespace
} // namespace Tavro
