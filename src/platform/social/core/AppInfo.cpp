/*
 * Describes the game catalogue to the reflection layer, looks up its entries by key, and copies
 * one game's details out of a profile reply.
 */
#include "platform/social/core/AppInfo.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/platform/SocialV2.h"

namespace Veltrix::Platform::CrossGameSocial {

void AppInfo::Describe(TypeBuilder<AppInfo>& type)
{
    // AppKey is the one field not marked Optional; GetInfoForApp finds entries by it.
    type.Field<&AppInfo::AppKey>()
        .Field<&AppInfo::GameImage>(Optional)
        .Field<&AppInfo::GameTitleKey>(Optional)
        .Field<&AppInfo::GameDescriptionKey>(Optional)
        .Field<&AppInfo::GameIdIos>(Optional)
        .Field<&AppInfo::GameIdAndroid>(Optional)
        .Field<&AppInfo::WebInfoLink>(Optional)
        .Field<&AppInfo::HelpArticleLink>(Optional)
        .Field<&AppInfo::ContactHelpArticleLink>(Optional);
}

std::string AppInfo::GetApplicationUrl() const
{
    return "market://details?id=" + GameIdAndroid;
}

void AppInfoList::Describe(TypeBuilder<AppInfoList>& type)
{
    type.Field<&AppInfoList::InfoList>(Optional);
}

const AppInfo* AppInfoList::GetInfoForApp(std::string_view appKey) const
{
    const auto found = std::ranges::find(InfoList, appKey, &AppInfo::AppKey);
    // The pointer leads into InfoList itself, so it holds only while the list lives and its vector
    // is not changed in a way that moves or removes entries.
    return found == InfoList.end() ? nullptr : &*found;
}

AppPlayerDetails::AppPlayerDetails(const Protos::GetProfileResponse::Types::PlayerProfileDetailsProto& entry)
    : AppKey(entry.AppKey)
    , Codename(entry.Codename)
    , Level(entry.Level)
    , LastPlayed(entry.LastPlayedTimestampMs)
{
}

} // namespace Veltrix::Platform::CrossGameSocial
