#pragma once

#include "combat/api/core/CombatCardSource.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientCombatV2GameMasterTemplates.h"
#include "protocol/stringtemplate/StringTemplate.h"

#include <optional>

namespace Tavro {

/// The name, descriptions and pictures of a card.
class CombatCardDisplay {
public:
    CombatCardDisplay() = default;

    explicit CombatCardDisplay(const Protos::Settings::CombatCardDisplayV2TemplateProto& proto)
        : NameID(proto.Name)
        , AssetBundleName(proto.AssetBundleName)
        , IconAssetName(proto.IconAssetName)
        , WholeCardAssetName(proto.WholeCardAssetName)
        , m_fallbackBehaviorDescription(proto.BehaviorDescriptionTemplate.OrDefault().TemplateId)
        , m_fallbackDiscardDescription(proto.DiscardBehaviorDescriptionTemplate.OrDefault().TemplateId)
    {
    }

    /// From a card that the server sent, which describes itself with its own numbers.
    explicit CombatCardDisplay(const Protos::CombatV2::CombatCardDisplayV2Proto& proto);

    /// The server's text, filled in, when it sent one; else the template's text id.
    std::string BehaviorDescription() const;
    std::string DiscardDescription() const;

    /// Pictures are keyed by where they lie: displays with the same assets show the same pictures.
    int GetHashCode() const;
    std::string ToString() const;

    std::string NameID;
    std::optional<Protos::StringTemplate::DynamicStringTemplateProto> BehaviorDescriptionID;
    std::optional<Protos::StringTemplate::DynamicStringTemplateProto> DiscardDescriptionID;
    CombatCardSource Source;
    std::string AssetBundleName;
    std::string IconAssetName;
    std::string WholeCardAssetName;

private:
    std::string m_fallbackBehaviorDescription;
    std::string m_fallbackDiscardDescription;
};

} // namespace Tavro
