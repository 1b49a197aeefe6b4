#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "protocol/item/Item.h"

#include <string>

namespace Tavro {

/// One kind of beacon item that the replace screen offers, as content describes it.
struct BeaconUIData {
    static void Describe(TypeBuilder<BeaconUIData>& type)
    {
        type.Field<&BeaconUIData::TitleID>().Field<&BeaconUIData::DescriptionID>().Field<&BeaconUIData::Type>();
    }

    std::string TitleID; ///< Text ids.
    std::string DescriptionID;
    Corvane::SharedProtos::Item::ItemType Type{};
};

} // namespace Tavro
