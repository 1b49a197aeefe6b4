/*
 * Copies a card's display texts and asset names out of its template message into plain strings, so
 * that readers need not touch the message.
 */
#pragma once

#include "protocol/Protos.h"
#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"

namespace Tavro {

/// The name, descriptions and pictures of a card.
class CombatCardDisplay {
public:
    CombatCardDisplay() = default;

    // OrDefault stands in for a description template that the message leaves out, so the nested
    // read works either way. The two fallback descriptions hold that template's ID, not a finished
    // text.
    explicit CombatCardDisplay(const Protos::Settings::CombatCardDisplayV2TemplateProto& proto)
        : NameID(proto.Name)
        , AssetBundleName(proto.AssetBundleName)
        , IconAssetName(proto.IconAssetName)
        , WholeCardAssetName(proto.WholeCardAssetName)
        , m_fallbackBehaviorDescription(proto.BehaviorDescriptionTemplate.OrDefault().TemplateId)
        , m_fallbackDiscardDescription(proto.DiscardBehaviorDescriptionTemplate.OrDefault().TemplateId)
    {
    }

    std::string BehaviorDescription() const { return m_fallbackBehaviorDescription; }
    std::string DiscardDescription() const { return m_fallbackDiscardDescription; }

    std::string NameID;
    std::string AssetBundleName;
    std::string IconAssetName;
    std::string WholeCardAssetName;

private:
    std::string m_fallbackBehaviorDescription;
    std::string m_fallbackDiscardDescription;
};

} // namespace Tavro
