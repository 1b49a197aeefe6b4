/*
 * Converts a map of template messages to and from a JSON object whose keys are the ids and whose
 * values hold the serialized bytes.
 */
#include "core/config/templates/GMTDataStore.h"

namespace Tavro {

void ReadField(const Json& json, TemplateProtoMap& templates, FieldReader& reader)
{
    // Without this, entries from an earlier read would remain beside the new ones.
    templates.clear();
    for (const auto& [id, text] : json.AsObject()) {
        // Enter and Leave must stay paired, so that the reader's position returns to the map after
        // each entry.
        reader.Enter(id);
        Bytes data;
        ReadValue(text, data, reader);
        templates[id] = Protos::Settings::ClientCorvaneGameMasterTemplateProto::Parse(data);
        reader.Leave();
    }
}

Json WriteField(const TemplateProtoMap& templates)
{
    Json::Members members;
    members.reserve(templates.size());
    for (const auto& [id, message] : templates)
        members.emplace_back(id, WriteValue(message.ToBytes()));
    return members;
}

void GMTCache::Describe(TypeBuilder<GMTCache>& type)
{
    type.Field("BatchID", &GMTCache::BatchID).Field("m_templateProtoData", &GMTCache::TemplateProtos);
}

void GMTDataStore::Describe(TypeBuilder<GMTDataStore>& type)
{
    type.NoMembers();
}

} // namespace Tavro
