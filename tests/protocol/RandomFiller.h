#pragma once

#include <google/protobuf/message.h>

#include <random>

namespace Testing {

/// Fills any of the protobuf library's messages with seeded random values of every magnitude.
class RandomFiller {
public:
    explicit RandomFiller(uint32_t seed)
        : m_random(seed)
    {
    }

    /// Sets most fields and one member of each oneof; sub-messages reach `depth` levels down.
    void Fill(google::protobuf::Message& message, int depth);
    /// Sets a single field, or appends to a list or map.
    void FillField(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field, int depth);

private:
    int Below(int limit) { return static_cast<int>(m_random() % limit); }
    int64_t Number();
    std::string Text();

    std::mt19937_64 m_random;
};

} // namespace Testing
