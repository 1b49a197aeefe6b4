/*
 * Stores one template for each kind in an ordered map and answers lookups by kind or by a card's
 * id, with null when nothing matches. SetTinkrel is the only way in.
 */
#pragma once

#include "companions/api/ITinkrelGameMasterTemplates.h"
#include "companions/api/TinkrelTemplate.h"
#include "core/api/config/FindValue.h"

namespace Tavro {

/// The companion templates, as the template service fills them.
class TinkrelGameMasterTemplates final : public ITinkrelGameMasterTemplates {
public:
    const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelTemplate>& Tinkrels() const override { return m_tinkrels; }
    const TinkrelTemplate* TryGetTinkrel(Protos::Tinkrel::TinkrelV3Type kind) const override
    {
        return m_tinkrels.TryGet(kind);
    }

    const TinkrelTemplate* TryGetTinkrel(const std::string& cardTemplateId) const override
    {
        // There is no index by card, so this walks the templates and the levels of each until one
        // matches.
        return FindValue(m_tinkrels, [&](const TinkrelTemplate& tinkrel) {
            return std::ranges::any_of(tinkrel.Levels,
                                       [&](const auto& level) { return level.CombatCardTemplateId == cardTemplateId; });
        });
    }

    // Replaces the whole entry of a kind already present; levels missing from the new message are
    // gone, not merged.
    void SetTinkrel(const Protos::Settings::TinkrelV3TemplateProto& proto)
    {
        m_tinkrels[proto.Type] = {proto.Type, proto.NameStringTemplateId, proto.QuoriteConversionAtMaxLevel,
                                  proto.Level};
    }

private:
    OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelTemplate> m_tinkrels;
};

} // namespace Tavro
