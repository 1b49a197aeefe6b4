/*
 * Opens the relic details screen once per table row and checks that its 3-D scene is shown whole
 * or not at all. A row first names the pieces whose factory yields null; Open then puts a
 * cartridge paired with the decoder into the inventory and presents the screen, which asks the
 * bound factories for its models. Afterwards the test counts models left without a parent and
 * looks at whether the 3-D view has a target. The factories read m_failing through the fixture, so
 * it has to be set before Open.
 */
#include "di/Factory.h"
#include "engine/content/Content.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "inventory/relics/RelicItemDetailsViewController.h"
#include "inventory/relics/RelicModels.h"
#include "map/api/avatar/IPlayerAvatarInfo.h"
#include "tests/characters/LoadoutScreenFixture.h"
#include "tests/support/MockPlayerManager.h"
#include "ui/kit/halvorn/Halvorn.h"

#include <set>

namespace Tavro {
namespace {

using namespace Protos::Relic;

// An avatar at the origin with no rotation and no current region, since nothing here sets the
// region.
struct Avatar final : IPlayerAvatarInfo {
    static void Describe(TypeBuilder<Avatar>& type) { type.NoMembers(); }
    const std::optional<std::string>& CurrentRegionID() const override { return region; }
    Vector3 AvatarPosition() const override { return {}; }
    Quaternion AvatarRotation() const override { return Quaternion::Identity(); }
    std::optional<std::string> region;
};

enum class Piece { Cartridge, Reveal, Unlocker };

// Each piece of the scene with the seat of the next.
constexpr std::string_view CARTRIDGE =
    R"({"RelicEncryptedCartridgeModel": {"m_relicParentTransform": "Seat"}, "children": {"Seat": {}}})";
// The strings in the component's fields are the names of the children below it, so a child and the
// field that points to it have to be renamed together.
constexpr std::string_view REVEAL = R"({
  "RelicEncryptedCartridgeRevealModel": {"m_relicUnlockerParentTransform": "Seat", "m_tinkrelParentTransform": "Prize"},
  "children": {"Seat": {}, "Prize": {}}
})";
constexpr std::string_view UNLOCKER = R"({"RelicUnlockerModel": {}})";

/// The relic details screen on its authored template, over a bag that holds one cartridge and its decoder; the
/// factories make each piece of the 3-D scene at once, unless the test says that piece fails to load.
class RelicDetailsTest : public LoadoutScreenFixture {
protected:
    static constexpr int64_t CARTRIDGE_ID = 11;
    static constexpr int64_t UNLOCKER_ID = 21;

    RelicDetailsTest()
    {
        Container& container = GetContainer();
        container.BindInstance<IPlayerManager>(Ref(&m_player));
        container.Bind<Avatar>().As<IPlayerAvatarInfo>();
        BindFactory<RelicEncryptedCartridgeFactory>(container, [this](Container&, Relic, Ref<Transform> parent) {
            return Make<RelicEncryptedCartridgeModel>(Loads(Piece::Cartridge), CARTRIDGE, std::move(parent));
        });
        BindFactory<RelicEncryptedCartridgeRevealFactory>(container, [this](Container&, Relic, Ref<Transform> parent) {
            return Make<RelicEncryptedCartridgeRevealModel>(Loads(Piece::Reveal), REVEAL, std::move(parent));
        });
        BindFactory<PairedRelicUnlockerFactory>(
            container, [this](Container&, RelicUnlockerType, Ref<Transform> parent) {
                return Make<RelicUnlockerModel>(Loads(Piece::Unlocker), UNLOCKER, std::move(parent));
            });
        Declare<RelicItemRecordDidUpdateSignal, RelicUnlockerRecordDidUpdateSignal,
                RelicItemDidEquipToUnlockerSignal>();
        // The decoder enters the inventory before any cartridge does, because the cartridge that
        // Open builds refers to it by this id.
        Resolve<VXInventoryService>()->OnRelicUnlockersUpdated()(RelicUnlockerItemProto{.Id = UNLOCKER_ID});
    }

    bool Loads(Piece piece) const { return !m_failing.contains(piece); }

    // Stands in for an asynchronous load: a null result means that the piece failed. The caller
    // works out the flag when the factory is called, so a later change of m_failing doesn't affect
    // a task already made. The coroutine keeps only a view of the JSON, which is fine for the
    // constants above because they live as long as the program.
    template <class TModel>
    static Task<Ref<TModel>> Make(bool loads, std::string_view json, Ref<Transform> parent)
    {
        if (!loads)
            co_return nullptr;
        co_return Instantiate(Content::Parse<TModel>(json), parent);
    }

    /// A cartridge paired with the decoder: decoded when it needs no walking.
    Ref<RelicItemDetailsViewController> Open(double requiredKm)
    {
        RelicItemProto cartridge{.Relic = Relic(400), .Id = CARTRIDGE_ID};
        cartridge.UnlockProgress.Mutable().SetPacewellUnlockProgress(
            {.RequiredKmWalked = requiredKm, .IsEquippedToRelicUnlocker = true, .RelicUnlockerItemId = UNLOCKER_ID});
        // No frame runs between this update and the lookup below, so the record must be in the
        // inventory as soon as the call returns. The id is the same on each call, and the lookup
        // has to give the record with this call's requirement.
        Resolve<VXInventoryService>()->OnRelicItemRecordUpdated()(cartridge);
        const auto record = *Resolve<IInventory>()->RelicItems().TryGet(CARTRIDGE_ID);
        // The callback captures the local record by reference, so it may run only while Open has
        // not returned.
        const auto screen = Window().Present<RelicItemDetailsViewController>(
            true, Unowned([&](RelicItemDetailsViewController& details) { details.Prepare(record); }));
        RunSeconds(FADE_SECONDS);
        return screen;
    }

    /// Pieces that stand at the scene's root, where nothing shows or destroys them: each films with its own camera.
    static size_t StrayPieces()
    {
        size_t strays = 0;
        // A generic lambda, because the three searches return lists of different component types.
        // A piece seated under another or under the view has a parent and adds 0; one at the root
        // adds 1.
        const auto count = [&](const auto& pieces) {
            for (const auto& piece : pieces)
                strays += piece->GetTransform().Parent() ? 0 : 1;
        };
        count(Scenes::FindComponents<RelicEncryptedCartridgeModel>());
        count(Scenes::FindComponents<RelicEncryptedCartridgeRevealModel>());
        count(Scenes::FindComponents<RelicUnlockerModel>());
        return strays;
    }

    // The container is given a reference to this member, not a mock of its own. NiceMock keeps
    // calls without an expectation from printing warnings.
    testing::NiceMock<MockPlayerManager> m_player;
    std::set<Piece> m_failing;
};

TEST_F(RelicDetailsTest, ASceneWithAPieceThatFailsToLoadLeavesNoneOfItsPiecesBehind)
{
    struct Case {
        const char* name;
        double requiredKm;
        std::set<Piece> failing;
        bool isShown;
    };
    const Case cases[] = {
        {"decoding, whole", 5, {}, true},
        {"decoding, no decoder model", 5, {Piece::Unlocker}, false},
        {"decoded, whole", 0, {}, true},
        {"decoded, no cartridge model", 0, {Piece::Cartridge}, false},
        {"decoded, no decoder model", 0, {Piece::Unlocker}, false},
    };
    for (const Case& row : cases) {
        // Set before Open, since the factories look at it when the screen asks for its pieces.
        m_failing = row.failing;
        const auto screen = Open(row.requiredKm);
        // Gives the screen's loading tasks frames in which to finish and to clean up after a
        // failed piece.
        RunFrames(2);
        EXPECT_EQ(StrayPieces(), 0u) << row.name;
        // In the row without a decoder model while decoding, the cartridge still loads, so the
        // view must stay without a target and the loaded cartridge must not remain at the root.
        const auto view = screen->GetComponentInChildren<Nerin::Halvorn>();
        ASSERT_TRUE(view);
        EXPECT_EQ(bool(view->Target()), row.isShown) << row.name;
        // The screen is closed and its fade played out before the next row, so that its pieces are
        // not counted there.
        screen->Dismiss();
        RunSeconds(FADE_SECONDS);
    }
}

} // namespace
} // namespace Tavro
