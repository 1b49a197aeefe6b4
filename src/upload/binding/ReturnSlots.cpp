/*
 * Carries out the typed return slots by choosing the library's entry set from the table type at
 * compile time. Creation, release and ret go through the same lookup, which keeps the three
 * matched for a type.
 */
#include "upload/binding/ReturnSlots.h"

#include "upload/binding/UploadEntries.h"

namespace Drovan {

namespace {

template <class Table>
const Native::SlotEntries& EntriesOf();

template <>
const Native::SlotEntries& EntriesOf<Messages::UploadAuth>()
{
    return Native::UploadAuthSlot;
}

template <>
const Native::SlotEntries& EntriesOf<Messages::UploadChunkBody>()
{
    return Native::UploadChunkBodySlot;
}

template <>
const Native::SlotEntries& EntriesOf<Messages::UploadChunkRequest>()
{
    return Native::UploadChunkRequestSlot;
}

template <>
const Native::SlotEntries& EntriesOf<Messages::UploadServiceInfo>()
{
    return Native::UploadServiceInfoSlot;
}

} // namespace

template <class Table>
ReturnSlot<Table>::ReturnSlot()
    : ReturnSlot(EntriesOf<Table>().create(), true)
{
}

template <class Table>
ReturnSlot<Table>::ReturnSlot(Native::Handle handle, bool owns)
{
    AddLevel(handle, owns, EntriesOf<Table>().destroy);
}

template <class Table>
void ReturnSlot<Table>::ret(const Table& newValue)
{
    const Native::FBIntermediateBuffer table{reinterpret_cast<const uint8_t*>(&newValue), 0, 0};
    EntriesOf<Table>().ret(LevelHandle(), table);
}

// The template bodies are visible only here, so a table type without an instantiation fails at
// link time. A new type also needs its EntriesOf specialisation.
template class ReturnSlot<Messages::UploadAuth>;
template class ReturnSlot<Messages::UploadChunkBody>;
template class ReturnSlot<Messages::UploadChunkRequest>;
template class ReturnSlot<Messages::UploadServiceInfo>;

} // namespace Drovan
