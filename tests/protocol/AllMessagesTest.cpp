/*
 * Checks the generated message classes against the protobuf library, which reads the same schemas
 * at run time. A message filled by the library is serialized, parsed by the generated class and
 * compared field by field, then written back and compared by the library. Merging, equality and
 * hashing are checked on the same data. Load has to fill the descriptor pool before CheckType can
 * find a type in it.
 */
#include "engine/base/Files.h"
#include "protocol/runtime/Fields.h"
#include "tests/protocol/RandomFiller.h"
#include "tests/protocol/Sample.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/util/message_differencer.h>
#include <gtest/gtest.h>

namespace Testing {
namespace {

namespace pb = google::protobuf;
using Protocol::AnyMessage;
using Protocol::MessageView;

/// Checks the decoded members themselves, which a round trip alone would not: two fields could be swapped both ways.
void ExpectSameFields(MessageView ours, const pb::Message& theirs)
{
    // Fields are paired by position, so both sides have to list them in the schema's order. The
    // count is checked first, which keeps the index below within both lists.
    const auto fields = Protocol::FieldsOf(ours);
    const pb::Reflection& access = *theirs.GetReflection();
    ASSERT_EQ(std::ssize(fields), theirs.GetDescriptor()->field_count());
    for (int i = 0; i < std::ssize(fields); ++i) {
        const pb::FieldDescriptor* field = theirs.GetDescriptor()->field(i);
        // The lookup is by exact type: a member held as another type, such as a 64-bit number for
        // a 32-bit field, throws instead of being converted.
        const auto expect = [&]<class T>(const T& expected) {
            EXPECT_EQ(std::get<T>(fields[i].Value), expected) << field->full_name();
        };
        // Lists, maps (which the library also treats as repeated) and bytes are left to the
        // library's own comparison in CheckMessage.
        if (field->is_repeated() || field->type() == pb::FieldDescriptor::TYPE_BYTES)
            continue;

        // clang-format off
        switch (field->cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: expect(access.GetInt32(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_INT64: expect(access.GetInt64(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_UINT32: expect(access.GetUInt32(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_UINT64: expect(access.GetUInt64(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: expect(access.GetDouble(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_FLOAT: expect(access.GetFloat(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_BOOL: expect(access.GetBool(theirs, field)); break;
        case pb::FieldDescriptor::CPPTYPE_STRING: expect(access.GetString(theirs, field)); break;
        // clang-format on
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // The schema's name may carry a prefix that cpp_value_name drops.
            EXPECT_TRUE(access.GetEnum(theirs, field)->name().ends_with(std::get<std::string>(fields[i].Value)))
                << field->full_name();
            break;
        // A sub-message also has to agree on presence: an absent one must show as an empty value,
        // not as a message with default fields.
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            if (access.HasField(theirs, field))
                ExpectSameFields(std::get<MessageView>(fields[i].Value), access.GetMessage(theirs, field));
            else
                EXPECT_TRUE(std::holds_alternative<std::monostate>(fields[i].Value)) << field->full_name();
        }
    }
}

/// Compares the generated classes with the protobuf library's dynamic messages of the same schemas.
class AllMessagesTest : public testing::Test {
protected:
    // A failed assertion leaves only this function. The caller goes on, and CheckType then fails
    // on the type it cannot find.
    void Load(const char* descriptors)
    {
        const Engine::Bytes file = Engine::Files::Read(Engine::Files::Path(DESCRIPTOR_FOLDER) / descriptors);
        pb::FileDescriptorSet schemas;
        ASSERT_TRUE(schemas.ParseFromArray(file.data(), static_cast<int>(file.size())));
        // The pool accepts a file only after the files it imports, so the set has to list
        // dependencies first.
        for (const auto& schema : schemas.file())
            ASSERT_TRUE(m_pool.BuildFile(schema));
    }

    /// One round for each field, with that field forced, so that every oneof member has its turn.
    void CheckType(const Protocol::MessageType& type)
    {
        SCOPED_TRACE(type.FullName);
        const pb::Descriptor* descriptor = m_pool.FindMessageTypeByName(std::string(type.FullName));
        ASSERT_TRUE(descriptor);
        // Round 0 forces no field, and round n forces field n - 1, so a type with three fields
        // gets four rounds. Forcing comes after the random fill, because setting a oneof member
        // clears whichever one the fill had chosen.
        for (int round = 0; round <= descriptor->field_count(); ++round) {
            const std::unique_ptr<pb::Message> theirs(m_factory.GetPrototype(descriptor)->New());
            m_filler.Fill(*theirs, round == 0 ? 2 : 0);
            if (round > 0)
                m_filler.FillField(*theirs, *descriptor->field(round - 1), 1);
            CheckMessage(type, *theirs);
        }
    }

private:
    static void CheckMessage(const Protocol::MessageType& type, const pb::Message& theirs)
    {
        const std::string sent = theirs.SerializeAsString();
        const AnyMessage ours = AnyMessage::Parse(type, Engine::AsBytes(sent));
        ExpectSameFields(ours.View(), theirs);

        const Engine::Bytes bytes = ours.View().ToBytes();
        // An empty message of the same dynamic type, owned here, since the library can compare
        // only messages of one type.
        const std::unique_ptr<pb::Message> returned(theirs.New());
        ASSERT_TRUE(returned->ParseFromString(std::string(Engine::AsText(bytes))));
        std::string difference;
        pb::util::MessageDifferencer comparer;
        // Has to be set before Compare, which writes the differences into the string as it finds
        // them.
        comparer.ReportDifferencesToString(&difference);
        EXPECT_TRUE(comparer.Compare(theirs, *returned)) << difference;

        // Starts without a type and takes it from Mutable. Merging into an empty message has to
        // give an equal one, or a field was left out of the merge.
        AnyMessage merged;
        Protocol::Detail::Merge(merged.Mutable(type), ours.View());
        EXPECT_TRUE(merged == ours);
        EXPECT_EQ(merged.View().GetHashCode(), ours.View().GetHashCode());
        // Tests both directions: a message equals the empty one exactly when the library had
        // nothing to write for it.
        EXPECT_EQ(ours == AnyMessage::Parse(type, {}), sent.empty());
    }

    // Declared before the factory and so destroyed after it, as the factory's messages use the
    // descriptors held here.
    pb::DescriptorPool m_pool;
    pb::DynamicMessageFactory m_factory;
    RandomFiller m_filler{1};
};

TEST_F(AllMessagesTest, EveryGameMessageAgreesWithTheLibraryBothWays)
{
    Load("corvane_protocol.descriptors");
    // An empty list would let the loop pass without checking anything.
    ASSERT_FALSE(Protocol::AllMessageTypes().empty());
    for (const Protocol::MessageType* type : Protocol::AllMessageTypes())
        CheckType(*type);
}

TEST_F(AllMessagesTest, EveryKindOfFieldAgreesWithTheLibraryBothWays)
{
    Load("protocol_tests.descriptors");
    // Only two types are involved, so they are repeated to try more random values.
    for (int i = 0; i < 10; ++i) {
        CheckType(Sample::TYPE);
        CheckType(Rarities::TYPE);
    }
}

} // namespace
} // namespace Testing
