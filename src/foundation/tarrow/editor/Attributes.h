#pragma once

#include "engine/base/Namespaces.h"

#include <any>
#include <optional>
#include <string>
#include <vector>

// Hints for authoring tools. The client carries them and acts on none.

namespace Tarrow {

// clang-format off
struct InspectorButtonAttribute {};        ///< Offer the method as a button.
struct PreventEditInEditModeAttribute {};
struct PreventEditInInspectorAttribute {};
struct PreventEditInPlayModeAttribute {};
struct MinValueAttribute { float MinValue = 0; };
struct MaxValueAttribute { float MaxValue = 0; };
// clang-format on

/// The field is the path of a file or a folder.
struct PathAttribute {
    enum class Path { File, Directory };
    enum class Relativity { Absolute, AssetsRelative, ProjectRelative };

    Path TargetType = Path::File;
    Relativity RelativityType = Relativity::ProjectRelative;

    /// What the field's path is relative to, given the tool's asset folder.
    std::string RelativePath(std::string_view dataPath) const;
};

/// The field is the path of a scene.
struct ScenePathAttribute {
    std::optional<std::string> Filter;
    std::vector<std::string> Folders;
};

/// The attributes of a class's fields and methods. A class that has any offers them from a static `Attributes`:
///
///     return MemberAttributes().Add("m_lifetimeSeconds", MinValueAttribute{0});
class MemberAttributes {
public:
    /// Throws if the member has one of this kind already.
    MemberAttributes&& Add(std::string member, std::any attribute) &&;

    template <class Attribute>
    std::optional<Attribute> Find(std::string_view member) const
    {
        const std::any* found = Find(member, typeid(Attribute));
        return found ? std::optional(std::any_cast<Attribute>(*found)) : std::nullopt;
    }

private:
    const std::any* Find(std::string_view member, const std::type_info& kind) const;

    std::vector<std::pair<std::string, std::any>> m_entries;
};

} // namespace Tarrow
