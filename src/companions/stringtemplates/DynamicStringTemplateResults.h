#pragma once

#include "combat/api/core/CharacterLoadoutCombatDeckDetail.h"
#include "companions/api/TinkrelCombatCardDetails.h"
#include "engine/base/OrderedMap.h"

namespace Tavro {

/// The companions' cards of one request, by type; only those that the server could describe.
struct GetTinkrelCombatCardDetailsResult {
    using StatusType = Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto::Types::Status;

    GetTinkrelCombatCardDetailsResult() = default;
    /// A type that the reply names twice keeps its first entry, with a warning.
    explicit GetTinkrelCombatCardDetailsResult(const Protos::Tinkrel::GetTinkrelCombatCardDetailsOutProto& reply);

    bool DidSucceed() const { return Status == StatusType::SUCCESS; }

    OrderedMap<Protos::Tinkrel::TinkrelV3Type, Tavro::TinkrelCombatCardDetails> TinkrelCombatCardDetails;
    StatusType Status{};
};

enum class GetCharacterLoadoutCombatDeckDetailsResultStatus { Unset, Success, ErrorNoCharacters, ErrorTooManyRequests };

/// The robots' decks of one request, by robot.
struct GetCharacterLoadoutCombatDeckDetailsResult {
    /// A robot that the reply names twice keeps its first entry, with a warning.
    explicit GetCharacterLoadoutCombatDeckDetailsResult(
        const Protos::CharacterLoadout::GetCharacterLoadoutCombatDeckDetailsOutProto& reply);

    GetCharacterLoadoutCombatDeckDetailsResultStatus Status{};
    OrderedMap<Protos::Common::Character, Tavro::CharacterLoadoutCombatDeckDetail> CharacterLoadoutCombatDeckDetail;
};

} // namespace Tavro
