#include "ar/vivur/CombinerCombatSession.h"
#include "ar/vivur/CombinerGameStateManager.h"
#include "ar/vivur/ICombinerSessionManager.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "ar/vivur/hud/CombinerCombatViewController.h"
#include "ar/vivur/hud/CombinerDealtDamageFeedbackView.h"
#include "ar/vivur/hud/VivurPlayerStatsView.h"
#include "tests/ar/vivur/HeldSession.h"
#include "tests/ui/StageTest.h"

namespace Tavro {
namespace {

using namespace Protos::Vivur;

VivurCombatCharacterProto CharacterWith(int32_t health)
{
    VivurCombatCharacterProto character;
    character.CombatStats[1] = health;
    character.CombatStats[2] = 100;
    return character;
}

/// A player as the session announces it.
class Player final : public IVivurCombatSessionPlayer {
public:
    Player(int32_t index, std::string codename, bool human, bool local)
        : m_index(index)
        , m_codename(std::move(codename))
        , m_human(human)
        , m_local(local)
        , m_character(CharacterWith(100))
    {
    }

    int32_t PlayerIndex() const override { return m_index; }
    bool IsHuman() const override { return m_human; }
    const IVivurCombatSessionCharacter& Character() const override { return m_character; }
    std::string Codename() const override { return m_codename; }
    bool IsLocalPlayer() const override { return m_local; }
    const VivurCombatPlayerProto& RawProto() const override { return m_proto; }
    const std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>>& WeakPoints() const override
    {
        return m_weakPoints;
    }
    bool IsStunned() const override { return false; }

    /// Gives the stats before the change.
    CombinerCombatCharacterStats SetHealth(int32_t health)
    {
        const CombinerCombatCharacterStats before = m_character.Stats();
        m_character.Update(CharacterWith(health));
        return before;
    }

private:
    int32_t m_index;
    std::string m_codename;
    bool m_human;
    bool m_local;
    VivurCombatSessionCharacter m_character;
    VivurCombatPlayerProto m_proto;
    std::map<int32_t, std::unique_ptr<CombinerCombatWeakpoint>> m_weakPoints;
};

class CombinerCombatScreenTest : public WithStage<PhoneTest> {
protected:
    CombinerCombatScreenTest()
    {
        for (const SignalType& type :
             {SignalType::Of<VivurCombatPlayerDidJoinSignal>(), SignalType::Of<VivurCombatPlayerDidLeaveSignal>(),
              SignalType::Of<VivurCombatCharacterStatsDidChangeSignal>(),
              SignalType::Of<PlayerBoundsStateDidChangeSignal>(), SignalType::Of<CombinerGameStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidUpdateSharedStateSignal>(),
              SignalType::Of<VivurCombatCommandViewDidTapSignal>(),
              SignalType::Of<CombinerCombatDidInterruptCombinerSignal>(),
              SignalType::Of<CombinerCombatEndTimeDidChangeSignal>(),
              SignalType::Of<CombinerCombatDidSetProximityRequiredSignal>(),
              SignalType::Of<VivurCombatPlayersDidWinSignal>(), SignalType::Of<VivurCombatPlayersDidLoseSignal>(),
              // The log and the minimap on the screen.
              SignalType::Of<VivurCombatSessionDidStartSignal>(), SignalType::Of<VivurCombatStateDidChangeSignal>(),
              SignalType::Of<VivurCombatSessionDidLogSignal>(),
              SignalType::Of<VivurCombatPlayerCharacterDidDieSignal>(), SignalType::Of<PlayerBoundsDidUpdateSignal>(),
              SignalType::Of<VivurCombatPlayerMovementUpdatedSignal>(),
              SignalType::Of<VivurCombatOrmekSessionDidUpdateSignal>()})
            Bus().AddSignalDeclaration(type);
        GetContainer().BindInstance<ICombinerSessionManager>(m_fights);
        // The screen's exit button leaves through the fight's states.
        GetContainer().Bind<CombinerGameStateManager>().AsOwnClass();
        m_screen = Window().Present<CombinerCombatViewController>(false);
        RunSeconds(FADE_SECONDS);
        m_flash = m_screen->GetComponentInChildren<CombinerDealtDamageFeedbackView>();
    }

    void Join(const std::shared_ptr<Player>& player) { Bus().Fire(VivurCombatPlayerDidJoinSignal{player}); }

    void Hurt(const std::shared_ptr<Player>& player, int32_t health)
    {
        const CombinerCombatCharacterStats before = player->SetHealth(health);
        Bus().Fire(VivurCombatCharacterStatsDidChangeSignal{before, player});
    }

    CombinerDealtDamageFeedbackView& Flash() { return *m_flash; }

    HeldSession m_fights; ///< No session: the screen opens outside a fight.
    Ref<CombinerCombatViewController> m_screen;
    Ref<CombinerDealtDamageFeedbackView> m_flash;
    std::shared_ptr<Player> me = std::make_shared<Player>(0, "ada", true, true);
    std::shared_ptr<Player> friendly = std::make_shared<Player>(1, "bo", true, false);
    std::shared_ptr<Player> vivur = std::make_shared<Player>(-1, "Vazuvave", false, false);
};

TEST_F(CombinerCombatScreenTest, ARepeatedJoinKeepsOneRowWithItsPortraitAndALeaveTakesItAway)
{
    ASSERT_TRUE(m_screen);
    EXPECT_TRUE(m_screen->PlayerStatsViews().empty()) << "no rows without a session";
    Join(me);
    Join(vivur);
    Join(friendly);
    const auto& rows = m_screen->PlayerStatsViews();
    ASSERT_EQ(rows.size(), 3u);
    const Ref<VivurPlayerStatsView> friendsRow = rows.at(1);
    const std::optional<int> portrait = friendsRow->Portrait();
    ASSERT_TRUE(portrait);
    EXPECT_GE(*portrait, 1);
    EXPECT_LE(*portrait, 10);
    EXPECT_EQ(rows.at(0)->Name(), "ada");
    EXPECT_EQ(rows.at(-1)->Name(), "Vazuvave");

    Join(friendly);
    Hurt(friendly, 60);
    RunFrames(2);
    EXPECT_EQ(rows.at(1).Get(), friendsRow.Get()) << "the row of a known player is reused";
    EXPECT_EQ(friendsRow->GetTransform().Parent()->ChildCount(), 1) << "no second row on screen";
    EXPECT_EQ(friendsRow->Portrait(), portrait) << "an update keeps the portrait";

    Bus().Fire(VivurCombatPlayerDidLeaveSignal{friendly});
    RunFrames(2);
    EXPECT_FALSE(rows.contains(1));
    EXPECT_FALSE(friendsRow) << "the row leaves with its player";
}

TEST_F(CombinerCombatScreenTest, OnlyAFallOfTheLocalPlayersHealthFlashes)
{
    Join(me);
    Join(friendly);
    Hurt(friendly, 50);
    EXPECT_FALSE(Flash().IsFlashing()) << "another player's hurt";
    Hurt(me, 100);
    EXPECT_FALSE(Flash().IsFlashing()) << "no fall";
    Hurt(me, 70);
    EXPECT_TRUE(Flash().IsFlashing());
    RunSeconds(1);
    EXPECT_FALSE(Flash().IsFlashing());
    EXPECT_TRUE(Flash().Hidden()) << "the flash fades and hides";

    m_screen->GetSceneObject().SetActive(false);
    Hurt(me, 40);
    EXPECT_FALSE(Flash().IsFlashing()) << "nothing while the screen is inactive";
}

} // namespace
} // namespace Tavro
