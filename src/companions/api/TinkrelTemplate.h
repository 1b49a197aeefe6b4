#pragma once

#include "companions/api/TinkrelInventoryRecord.h"
#include "engine/base/Log.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// The template of one kind of companion.
struct TinkrelTemplate {
    /// Entry i describes level i + 1. The index is clamped; null, with an error, when there are no levels.
    const Protos::Settings::TinkrelV3LevelTemplateProto* GetLevel(int32_t index) const
    {
        if (Levels.empty()) {
            LogError(" Cannot get tinkrel level! Template levels list empty! ");
            return nullptr;
        }
        return &Levels[std::clamp(index, 0, int32_t(Levels.size()) - 1)];
    }

    Protos::Tinkrel::TinkrelV3Type TinkrelType{};
    std::string Name; ///< A text key.
    int32_t QuoriteConversionMax = 0;
    std::vector<Protos::Settings::TinkrelV3LevelTemplateProto> Levels;
};

/// An owned companion, or an all-zero record, beside its kind's template.
struct TinkrelV3RecordTemplate {
    TinkrelInventoryRecord Record;
    TinkrelTemplate Template;
};

} // namespace Tavro
