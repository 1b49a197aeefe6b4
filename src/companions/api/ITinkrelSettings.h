#pragma once

#include "companions/api/TinkrelTypes.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/ui/widgets/TextContentType.h"
#include "protocol/Protos.h"
#include "protocol/ui/MenuIconFwd.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Tavro {

/// One tab of the roster: which companions it lists, its name and what it says when it lists none.
struct TinkrelFilter {
    static void Describe(TypeBuilder<TinkrelFilter>& type);

    TinkrelFilterMode Mode{};
    std::string DisplayName; ///< A string id; also the filter's key.
    std::string EmptyName;   ///< A string id.
};

/// What the nickname input accepts, and the rules it shows.
struct TinkrelNicknameOptions {
    int32_t MaxLength = 0;
    TextContentType ContentType = TextContentType::Standard;
    std::string DescriptionStringID;
};

/// The companions' settings of the editor: the roster's filters and tabs, the nickname rules and the portrait of a
/// companion that has none.
class ITinkrelSettings : public virtual Object {
public:
    virtual const std::vector<TinkrelFilter>& Filters() const = 0;
    virtual const std::vector<Protos::UI::MenuTabIcon>& MenuTabIcons() const = 0;
    virtual TinkrelNicknameOptions NicknameOptions() const = 0;
    virtual const Ref<Engine::Sprite>& DefaultPortraitImage() const = 0;
    /// An all-empty filter when none has that name.
    virtual TinkrelFilter GetFilterByName(const std::string& displayName) const = 0;
};

} // namespace Tavro
