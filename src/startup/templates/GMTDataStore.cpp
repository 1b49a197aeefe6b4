#include "startup/templates/GMTDataStore.h"

namespace Tavro {

void ReadField(const Json& json, TemplateProtoMap& templates, FieldReader& reader)
{
    templates.clear();
    templates.reserve(json.AsObject().size());
    Bytes data;
    for (const auto& [id, text] : json.AsObject()) {
        // The place is entered only for a fault, so that a good file costs no copy of each id.
        try {
            ReadValue(text, data, reader);
            templates[id] = Protos::Settings::ClientCorvaneGameMasterTemplateProto::Parse(data);
        } catch (...) {
            reader.Enter(id);
            throw;
        }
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
    type.Field<&GMTCache::BatchID>().Field<&GMTCache::TemplateProtos>("m_templateProtoData");
}

void GMTDataStore::Describe(TypeBuilder<GMTDataStore>& type)
{
    type.NoMembers();
}

} // namespace Tavro
