#pragma once

#include "map/tiles/formats/DataInput.h"

namespace Veltrix::Platform::Maps::Internal::Osm::Parse {

/// Reads the number lists of a vector tile into buffers that it reuses: a list is valid until the next of its kind.
class TileDataInput : public DataInput {
public:
    using DataInput::DataInput;

    std::span<const int16_t> ReadTuples(size_t width);
    std::span<const int64_t> ReadVarInts();

    void SkipTuples(size_t width) { ReadTupleBytes(width); }
    void SkipVarInts(size_t count);
    void SkipVarIntList() { SkipVarInts(ReadCount()); }

private:
    ByteView ReadTupleBytes(size_t width) { return ReadBytes(ReadCount(2 * width) * 2 * width); }

    std::vector<int16_t> m_tuples;
    std::vector<int64_t> m_varInts;
};

} // namespace Veltrix::Platform::Maps::Internal::Osm::Parse
