#include "platform/nativeutil/localization/DictArray.h"

#include "engine/reflect/TypeBuilder.h"

namespace Veltrix::Platform::Localization::Internal {

void DictArray::Describe(TypeBuilder<DictArray>& type)
{
    type.Field<&DictArray::data>();
}

DictArray DictArray::From(const Dictionary& dictionary)
{
    DictArray array;
    for (const auto& [key, value] : dictionary)
        array.data.insert(array.data.end(), {key, value});
    return array;
}

DictArray::Dictionary DictArray::ToDictionary() const
{
    Dictionary dictionary;
    for (size_t i = 0; i < Count(); ++i)
        dictionary[Key(i)] = Value(i);
    return dictionary;
}

} // namespace Veltrix::Platform::Localization::Internal
