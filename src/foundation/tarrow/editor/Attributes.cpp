#include "foundation/tarrow/editor/Attributes.h"

#include "engine/base/Error.h"

namespace Tarrow {

std::string PathAttribute::RelativePath(std::string_view dataPath) const
{
    if (RelativityType == Relativity::AssetsRelative)
        return fmt::format("{}/", dataPath);
    const size_t assets = dataPath.rfind("Assets");
    if (RelativityType == Relativity::ProjectRelative && assets != std::string_view::npos)
        return std::string(dataPath.substr(0, assets));
    return {};
}

MemberAttributes&& MemberAttributes::Add(std::string member, std::any attribute) &&
{
    if (Find(member, attribute.type()))
        throw ArgumentError("'{}' has an attribute of this kind already", member);
    m_entries.emplace_back(std::move(member), std::move(attribute));
    return std::move(*this);
}

const std::any* MemberAttributes::Find(std::string_view member, const std::type_info& kind) const
{
    for (const auto& [name, attribute] : m_entries) {
        if (name == member && attribute.type() == kind)
            return &attribute;
    }
    return nullptr;
}

} // namespace Tarrow
