/*
 * Checks two start-up decisions that can be made without running the game: which build number a
 * text stands for, and which game state follows from the start-up scene. Both tests walk a table
 * of cases; the second wraps each scene in a stub scene manager.
 */
#include "startup/GameBootstrapper.h"
#include "core/api/scenes/ISceneManager.h"
#include "core/api/state/GameState.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

/// Only the start-up scene matters here. It may be any scene, or none; content has no combat scene to start in.
class OneScene final : public ISceneManager {
public:
    // Without an ID the scene stays null, which stands for a game started with no known scene.
    explicit OneScene(std::optional<SceneID> id)
        : m_scene(id ? std::make_shared<Scene>(Scene{.ID = *id}) : nullptr)
    {
    }

    std::shared_ptr<Scene> CurrentMainScene() const override { return m_scene; }
    std::shared_ptr<Scene> PreviousMainScene() const override { return nullptr; }
    std::shared_ptr<Scene> StartupScene() const override { return m_scene; }
    bool IsChangingScenes() const override { return false; }
    bool IsSceneActive(SceneID) const override { return false; }
    void LoadAdditiveScene(SceneID) override {}
    void UnloadAdditiveScene(SceneID) override {}
    void ChangeScene(SceneID) override {}
    std::shared_ptr<Scene> GetScene(std::string_view) const override { return m_scene; }
    std::shared_ptr<Scene> GetScene(SceneID) const override { return m_scene; }
    // The null check comes first, so with no scene the answer is false for any ID.
    bool CurrentSceneIs(SceneID id) const override { return m_scene && m_scene->ID == id; }
    bool CurrentSceneHasTag(SceneTag) const override { return false; }

private:
    std::shared_ptr<Scene> m_scene;
};

TEST(GameBootstrapperTest, ReadsTheBuildNumberAsAWholeNumberOrZero)
{
    // Surrounding spaces and a sign are accepted. Trailing letters, a fraction or an empty text
    // give 0, and so does 2147483648, one above the largest int32_t, instead of wrapping round.
    const std::pair<std::string_view, int32_t> cases[] = {
        {"0", 0},          {"1234", 1234}, {" +42 ", 42}, {"-7", -7},
        {"", 0},           {"12abc", 0},   {"1.5", 0},    {"2147483647", INT32_MAX},
        {"2147483648", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(GameBootstrapper::ParseBuildNumber(text), number) << '"' << text << '"';
}

TEST(GameBootstrapperTest, TheStartupSceneChoosesTheFirstState)
{
    // Authentication already leads to the map state, while a scene without a state of its own and
    // a missing scene both give None.
    const std::pair<std::optional<SceneID>, GameState> cases[] = {
        {SceneID::Authentication, GameState::Map}, {SceneID::Map, GameState::Map},
        {SceneID::Combat, GameState::Combat},      {SceneID::CombatSiege, GameState::Combat},
        {SceneID::FTUEMap, GameState::None},       {std::nullopt, GameState::None},
    };
    for (const auto& [scene, state] : cases)
        EXPECT_EQ(GameBootstrapper::FirstStateFor(OneScene(scene)), state);
}

} // namespace

} // namespace Tavro
