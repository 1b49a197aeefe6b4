/*
 * Looks the template's text key up anew on each call.
 */
#include "companions/TinkrelInfo.h"

#include "core/localization/StringExtensions.h"

namespace Tavro {

std::string TinkrelInfo::Name() const
{
    return Localized(Template.Name);
}

} // namespace Tavro
