/*
 * Checks how protocol enums become the game's own, and how companion settings combine parsed
 * content with values from the server. The conversions are plain functions called without a
 * container. The settings test binds its parsed content before the container starts, then hands
 * server values over by calling OnSignalFired itself.
 */
#include "companions/GlobalTinkrelSettings.h"
#include "companions/TinkrelSettings.h"
#include "companions/api/TinkrelTypes.h"
#include "engine/content/Content.h"
#include "protocol/tinkrel/TinkrelCommon.h"
#include "tests/support/ContainerTest.h"

namespace Tavro {
namespace {

namespace Tinkrel = Corvane::SharedProtos::Tinkrel;
using namespace TinkrelProtosExtensions;

TEST(TinkrelProtosExtensionsTest, TheMetalsAreReorderedAndUnknownValuesAreNone)
{
    // The rows pair metals by name, not by number. The cast 9 has no named counterpart and has to
    // become None.
    const std::pair<Tinkrel::TinkrelMetalType, TinkrelMetalType> metals[] = {
        {Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_NICKLE, TinkrelMetalType::Nickle},
        {Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_IRON, TinkrelMetalType::Iron},
        {Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_ALUMINUM, TinkrelMetalType::Aluminum},
        {Tinkrel::TinkrelMetalType::TINKREL_METAL_TYPE_COPPER, TinkrelMetalType::Copper},
        {Tinkrel::TinkrelMetalType(9), TinkrelMetalType::None},
    };
    for (const auto& [proto, metal] : metals)
        EXPECT_EQ(ToMetalType(proto), metal) << int(proto);
    // Each pair of calls straddles the end of a range: 3 still converts and 4 gives None, as do 10
    // and 11 for the zodiac.
    EXPECT_EQ(ToAffinityType(Tinkrel::TinkrelAffinity(3)), TinkrelAffinityType::Cassette);
    EXPECT_EQ(ToAffinityType(Tinkrel::TinkrelAffinity(4)), TinkrelAffinityType::None);
    EXPECT_EQ(ToZodiacType(Tinkrel::OrvanianZodiac(10)), TinkrelZodiacType::Sign10);
    EXPECT_EQ(ToZodiacType(Tinkrel::OrvanianZodiac(11)), TinkrelZodiacType::None);
}

class TinkrelSettingsTest : public Di::ContainerTest {};

TEST_F(TinkrelSettingsTest, ALaterFilterOfTheSameNameWinsAndTheServersNicknameLimitOnlyWhenAboveZero)
{
    // Both filters have the DisplayName "ALL", which is the lookup key, so only their order
    // decides that Favorites is returned.
    GetContainer()
        .BindInstance(Content::Parse<TinkrelSettings>(R"({"$type": "TinkrelSettings", "m_filters": [
        {"Mode": "All", "DisplayName": "ALL", "EmptyName": "NONE"},
        {"Mode": "Favorites", "DisplayName": "ALL", "EmptyName": "NO_FAVOURITES"}]})"))
        .WithInterfaces()
        .Queued();
    StartContainer();
    const Ref<TinkrelSettings> settings = Resolve<TinkrelSettings>();
    EXPECT_EQ(settings->GetFilterByName("ALL").Mode, TinkrelFilterMode::Favorites);
    // An unknown name yields an empty filter with mode None instead of failing.
    const TinkrelFilter unknown = settings->GetFilterByName("OTHER");
    EXPECT_EQ(unknown.Mode, TinkrelFilterMode::None);
    EXPECT_TRUE(unknown.DisplayName.empty() && unknown.EmptyName.empty());

    const Ref<GlobalTinkrelSettings> server = GetContainer().Create<GlobalTinkrelSettings>();
    // The limit is 15 before the server speaks; 0 leaves it so, and 24 replaces it.
    EXPECT_EQ(settings->NicknameOptions().MaxLength, 15);
    server->Update({.NicknameMaxLength = 0});
    settings->OnSignalFired({server});
    EXPECT_EQ(settings->NicknameOptions().MaxLength, 15);
    server->Update({.NicknameMaxLength = 24});
    settings->OnSignalFired({server});
    EXPECT_EQ(settings->NicknameOptions().MaxLength, 24);
    EXPECT_EQ(settings->NicknameOptions().ContentType, TextContentType::Alphanumeric);
}

} // namespace
} // namespace Tavro
