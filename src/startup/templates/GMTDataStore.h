#pragma once

#include "core/storage/PersistentDataStoreBehavior.h"
#include "engine/base/OrderedMap.h"
#include "protocol/Protos.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

/// Templates by id. In a file each is the Base64 of its encoding.
struct TemplateProtoMap : OrderedMap<std::string, Protos::Settings::ClientCorvaneGameMasterTemplateProto> {};

void ReadField(const Json& json, TemplateProtoMap& templates, FieldReader& reader);
Json WriteField(const TemplateProtoMap& templates);

/// Every template received so far.
struct GMTCache {
    static void Describe(TypeBuilder<GMTCache>& type);

    int64_t BatchID = 0; ///< Of the last completed download; 0 for none.
    TemplateProtoMap TemplateProtos;
};

/// Keeps the templates between runs.
class GMTDataStore final : public PersistentDataStoreBehavior<GMTCache> {
public:
    static void Describe(TypeBuilder<GMTDataStore>& type);
    std::string_view Filename() const override { return "GMTCache.json"; }
};

} // namespace Tavro
