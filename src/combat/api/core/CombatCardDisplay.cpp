/*
 * Holds what is shown for one card and chooses its description text when asked. A display built
 * from a server message stores dynamic string templates, which are parsed afresh on each
 * description call; one built from a settings template carries only plain text ids, which come
 * back unparsed.
 */
#include "combat/api/core/CombatCardDisplay.h"

#include "core/localization/DynamicStringTemplateHelpers.h"
#include "foundation/tarrow/values/HashCode.h"

#include <fmt/format.h>

namespace Tavro {

CombatCardDisplay::CombatCardDisplay(const Protos::CombatV2::CombatCardDisplayV2Proto& proto)
    : NameID(proto.Name)
    , AssetBundleName(proto.AssetBundleName)
    , IconAssetName(proto.IconAssetName)
    , WholeCardAssetName(proto.WholeCardAssetName)
{
    if (proto.BehaviorDescription)
        BehaviorDescriptionID = *proto.BehaviorDescription;
    if (proto.DiscardBehaviorDescription)
        DiscardDescriptionID = *proto.DiscardBehaviorDescription;
    if (proto.Source)
        Source = CombatCardSource(*proto.Source);
}

std::string CombatCardDisplay::BehaviorDescription() const
{
    // A display built from a server message has no fallback, so without a sent description this
    // returns an empty string.
    return BehaviorDescriptionID ? DynamicStringTemplateHelpers::ParseDynamicStringDescription(*BehaviorDescriptionID)
                                 : m_fallbackBehaviorDescription;
}

std::string CombatCardDisplay::DiscardDescription() const
{
    return DiscardDescriptionID ? DynamicStringTemplateHelpers::ParseDynamicStringDescription(*DiscardDescriptionID)
                                : m_fallbackDiscardDescription;
}

int CombatCardDisplay::GetHashCode() const
{
    // NameID stays out, so two cards with different names and the same three assets hash alike.
    return Tarrow::HashCode::Get(AssetBundleName, IconAssetName, WholeCardAssetName);
}

std::string CombatCardDisplay::ToString() const
{
    return fmt::format("card {} (bundle:{} icon:{} card:{})", NameID, AssetBundleName, IconAssetName,
                       WholeCardAssetName);
}

} // namespace Tavro
