/*
 * Checks that the codename length sent by the server overrides the authored one when it is
 * positive, and that the other authored codename options are as expected.
 */
#include "social/settings/SocialSettings.h"
#include "engine/content/Content.h"
#include "signals/SettingsSignals.h"
#include "social/settings/GlobalSocialSettings.h"

#include <gtest/gtest.h>

namespace Tavro {

namespace {

TEST(SocialSettingsTest, OnlyAPositiveLengthFromTheServerReplacesTheAuthoredOne)
{
    SocialSettings settings;
    const CodenameOptions authored = settings.CodenameOptions();
    EXPECT_EQ(authored.ContentType, TextContentType::Alphanumeric);
    EXPECT_EQ(authored.DescriptionStringID, "ID_CODENAME_CHANGE_RULES_DESCRIPTION");
    EXPECT_EQ(authored.FirstWordPrefix, "ID_CODENAME_TOP_");
    EXPECT_EQ(authored.SecondWordPrefix, "ID_CODENAME_END_");

    GlobalSocialSettings global;
    // The settings carry over from step to step: 0 and -3 leave the authored length, 20 replaces
    // it, and the last 0 keeps 20 instead of returning to the authored value.
    for (const auto [served, kept] : {std::pair(0, authored.MaxLength), {-3, authored.MaxLength}, {20, 20}, {0, 20}}) {
        global.Update({.CodenameMaxLength = served});
        settings.OnSignalFired(GlobalSocialSettingsDidUpdateSignal{.Settings = &global});
        EXPECT_EQ(settings.CodenameOptions().MaxLength, kept) << served;
    }
}

} // namespace

} // namespace Tavro
