#pragma once

#include "companions/api/TinkrelCombatCardDetails.h"
#include "companions/api/TinkrelInventoryRecord.h"
#include "companions/api/TinkrelTemplate.h"

#include <optional>

namespace Tavro {

/// One companion as the lists show it: its template, the player's record and, when they are known, its card details.
struct TinkrelInfo {
    TinkrelInfo() = default;
    TinkrelInfo(TinkrelTemplate tinkrelTemplate, TinkrelInventoryRecord record)
        : Template(std::move(tinkrelTemplate))
        , Record(record)
    {
    }
    TinkrelInfo(TinkrelTemplate tinkrelTemplate, TinkrelInventoryRecord record, TinkrelCombatCardDetails details)
        : Template(std::move(tinkrelTemplate))
        , Record(record)
        , CombatCardDetails(std::move(details))
    {
    }

    Protos::Tinkrel::TinkrelV3Type TinkrelType() const { return Record.TinkrelType; }
    int32_t Level() const { return Record.Level; }
    int32_t Shardcount() const { return Record.SharedCount; }
    /// The template's name in the player's language.
    std::string Name() const;

    TinkrelTemplate Template;
    TinkrelInventoryRecord Record;
    std::optional<TinkrelCombatCardDetails> CombatCardDetails;
};

} // namespace Tavro
