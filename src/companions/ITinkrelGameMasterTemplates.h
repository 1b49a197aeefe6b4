#pragma once

#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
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

/// The companions' templates, by kind.
class ITinkrelGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Tinkrel::TinkrelV3Type, TinkrelTemplate>& Tinkrels() const = 0;
    virtual const TinkrelTemplate* TryGetTinkrel(Protos::Tinkrel::TinkrelV3Type kind) const = 0;
    /// The first companion that grants this card at some level.
    virtual const TinkrelTemplate* TryGetTinkrel(const std::string& cardTemplateId) const = 0;
};

} // namespace Tavro
