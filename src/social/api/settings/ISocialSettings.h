#pragma once

#include "engine/object/Object.h"

#include <string>

namespace Engine {
enum class TextContentType;
}

namespace Tavro {

/// The rules of codenames, for what the player types and for generated ones.
struct CodenameOptions {
    int32_t MaxLength = 0;
    Engine::TextContentType ContentType{};
    std::string DescriptionStringID; ///< The rules, as shown to the player.
    std::string FirstWordPrefix;     ///< Of the string ids of generated codenames' first words.
    std::string SecondWordPrefix;
};

/// The social features' authored settings, of which the server may change the codename's length.
class ISocialSettings : public virtual Object {
public:
    virtual float FriendsListCacheInterval() const = 0;
    virtual Tavro::CodenameOptions CodenameOptions() const = 0;
};

} // namespace Tavro
