#include "combat/api/core/CombatPlayer.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/inraid/RaidPlayerStatsView.h"
#include "tests/ui/StageTest.h"
#include "ui/progress/ProgressBarUIView.h"

namespace Tavro {
namespace {

/// The player is in no lobby: the rows keep the default portrait.
class NoLobby final : public IMatchmakingManager {
public:
    static void Describe(TypeBuilder<NoLobby>& type) { type.NoMembers(); }
    std::shared_ptr<ILobby> CurrentLobby() const override { return nullptr; }
    bool IsLobbyOwner() const override { return false; }
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)>) override {}
    void SetLobbyCharacter(Protos::Common::Character, LobbyCallback<SetLobbyCharacterResult>) override {}
};

/// No emote has a picture.
class NoEmotePictures final : public IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite> {
public:
    static void Describe(TypeBuilder<NoEmotePictures>& type) { type.NoMembers(); }
    Task<Ref<Sprite>> GetAsync(Protos::Emote::EmoteType) override { co_return nullptr; }
};

class RaidPlayerStatsTest : public StageTest {
protected:
    void SetUp() override
    {
        GetContainer().BindInstance<IMatchmakingManager>(Ref(&m_lobby));
        GetContainer().BindInstance<IAsyncAssetArchive<Protos::Emote::EmoteType, Sprite>>(Ref(&m_pictures));
        StartContainer();
    }

    NoLobby m_lobby;
    NoEmotePictures m_pictures;
};

TEST_F(RaidPlayerStatsTest, ATeamMatesRowShowsHalfTheirHealthRoundedUpAgainstTheWholeMaximum)
{
    // The layout names the row's health bar and, in that bar, the image that fills, so the view's
    // fields are linked as in a real layout.
    const auto row = Place<RaidPlayerStatsView>(R"({
        "RaidPlayerStatsView": {"m_healthBarView": "Health"},
        "children": {"Health": {"from": "@builtin/style/ProgressBar", "ProgressBarUIView": {"m_progressImage": "Fill"}}}})");
    const auto health = Find(*row, "Health")->GetComponent<ProgressBarUIView>();
    const struct {
        int health;
        float shown;
    } cases[] = {{40, 20}, {39, 20}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        CombatPlayer player("Vesk");
        player.Character.Stats.Health = c.health;
        player.Character.Stats.MaxHealth = 40;
        row->Set(player);
        // The same row is reused, so the bar needs time to move from the previous case's value to
        // the new one.
        RunSeconds(1);
        EXPECT_EQ(health->Value(), c.shown) << c.health << " of 40";
        // The maximum is not halved, so a player at full health fills half of the bar.
        EXPECT_EQ(health->MaxValue(), 40) << c.health << " of 40";
    }
}

} // namespace
} // namespace Tavro
