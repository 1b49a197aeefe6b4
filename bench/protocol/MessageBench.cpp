/*
 * Times the decoding and encoding of two kinds of large reply, with our own message types and with
 * the stock protobuf classes, and bounds each of our times by the stock one. The stock classes
 * build and serialize the input for both sides, so ours must read bytes that it did not write. A
 * load struct names the four types and says how a record enters a reply, and the templates below
 * it do the rest. The two constants at the end register the benchmarks and their bounds during
 * static initialization, before main runs.
 */
#include "bench/support/Bounds.h"
#include "protocol/common/CorvaneInventory.h"
#include "protocol/platform/GameMasterRpc.h"
#include "protocol/platform/Inventory.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "stock/common/CorvaneInventory.pb.h"
#include "stock/platform/GameMasterRpc.pb.h"
#include "stock/platform/Inventory.pb.h"
#include "stock/settings/ClientGameMasterTemplates.pb.h"
#include "tests/protocol/RandomFiller.h"

// Both replies carry their records as opaque bytes, so each figure covers the reply and every record in it.

namespace {

constexpr int RECORD_COUNT = 2000;
constexpr int RECORD_DEPTH = 4;

struct TemplatePage {
    using Reply = Veltrix::Platform::GameMaster::DownloadGmTemplatesResponseProto;
    using Record = Corvane::SharedProtos::Settings::ClientCorvaneGameMasterTemplateProto;
    using StockReply = Stock::Veltrix::Platform::GameMaster::DownloadGmTemplatesResponseProto;
    using StockRecord = Stock::Corvane::SharedProtos::Settings::ClientCorvaneGameMasterTemplateProto;

    static void Add(StockReply& reply, const std::string& record)
    {
        // The entry is added before the size is read, so the ids run from COMBAT_TEMPLATE_1 to
        // COMBAT_TEMPLATE_2000.
        auto& entry = *reply.add_template_();
        entry.set_template_id(fmt::format("COMBAT_TEMPLATE_{}", reply.template__size()));
        entry.set_data(record);
    }
};

struct InventoryDelta {
    using Reply = Veltrix::Platform::Inventory::InventoryDeltaProto;
    using Record = Corvane::SharedProtos::Common::CorvaneInventoryItemProto;
    using StockReply = Stock::Veltrix::Platform::Inventory::InventoryDeltaProto;
    using StockRecord = Stock::Corvane::SharedProtos::Common::CorvaneInventoryItemProto;

    static void Add(StockReply& reply, const std::string& record)
    {
        auto& entry = *reply.add_inventory_item();
        entry.set_modified_timestamp(1'700'000'000'000 + reply.inventory_item_size());
        entry.set_item(record);
    }
};

// The records are the same bytes that lie inside the reply, kept apart so that decoding them needs
// no parsed reply first.
struct Encoded {
    std::string reply;
    std::vector<std::string> records;
};

template <class Load>
Encoded MakeInput()
{
    // Each call makes its own filler from the same seed, so what one benchmark drew does not shift
    // the input of the next.
    Testing::RandomFiller filler(1);
    typename Load::StockReply reply;
    Encoded input;
    for (int i = 0; i < RECORD_COUNT; ++i) {
        typename Load::StockRecord record;
        filler.Fill(record, RECORD_DEPTH);
        // The reference that emplace_back returns is used at once, before the next record can make
        // the vector move its strings.
        Load::Add(reply, input.records.emplace_back(record.SerializeAsString()));
    }
    input.reply = reply.SerializeAsString();
    return input;
}

template <class T>
T Parse(const std::string& bytes)
{
    if constexpr (Protocol::Message<T>) {
        return T::Parse(Engine::AsBytes(bytes));
    } else {
        T message;
        // The stock parser reports failure by its return value. Throwing keeps a refused message
        // from being timed as a decoded one.
        if (!message.ParseFromString(bytes))
            throw Engine::FormatError("The baseline refused its own bytes");
        return message;
    }
}

template <class T>
auto Serialize(const T& message)
{
    if constexpr (Protocol::Message<T>)
        return message.ToBytes();
    else
        return message.SerializeAsString();
}

// Load only chooses the input. Reply and Record choose the side that is timed, so both sides run
// this same loop.
template <class Load, class Reply, class Record>
void Decode(benchmark::State& state)
{
    const Encoded input = MakeInput<Load>();
    for (auto _ : state) {
        // One iteration parses the reply and its 2,000 records. Each result is a temporary, so its
        // destruction is timed too.
        benchmark::DoNotOptimize(Parse<Reply>(input.reply));
        for (const std::string& record : input.records)
            benchmark::DoNotOptimize(Parse<Record>(record));
    }
}

template <class Load, class Reply, class Record>
void Encode(benchmark::State& state)
{
    const Encoded input = MakeInput<Load>();
    // Parsing happens before the loop, which leaves only the serializing in the figure.
    const auto reply = Parse<Reply>(input.reply);
    std::vector<Record> records;
    for (const std::string& record : input.records)
        records.push_back(Parse<Record>(record));

    for (auto _ : state) {
        for (const Record& record : records)
            benchmark::DoNotOptimize(Serialize(record));
        benchmark::DoNotOptimize(Serialize(reply));
    }
}

template <class Load>
Bench::Bounds Register(const std::string& load)
{
    using Reply = Load::Reply;
    using Record = Load::Record;
    using StockReply = Load::StockReply;
    using StockRecord = Load::StockRecord;
    // The bounds find their figures by name, so the names registered and the names bound must
    // agree: "MessageDecode/TemplatePage" is compared with "MessageDecode/TemplatePage/Stock".
    const std::string decode = "MessageDecode/" + load;
    const std::string encode = "MessageEncode/" + load;
    benchmark::RegisterBenchmark(decode.c_str(), Decode<Load, Reply, Record>);
    benchmark::RegisterBenchmark((decode + "/Stock").c_str(), Decode<Load, StockReply, StockRecord>);
    benchmark::RegisterBenchmark(encode.c_str(), Encode<Load, Reply, Record>);
    benchmark::RegisterBenchmark((encode + "/Stock").c_str(), Encode<Load, StockReply, StockRecord>);
    return {Bench::RatioAtMost(decode, decode + "/Stock", 1.25), Bench::RatioAtMost(encode, encode + "/Stock", 1.25)};
}

// The constructor of Bounds puts the promises in the shared list; the constant itself holds
// nothing.
const Bench::Bounds TEMPLATE_BOUNDS = Register<TemplatePage>("TemplatePage");
const Bench::Bounds INVENTORY_BOUNDS = Register<InventoryDelta>("InventoryDelta");

} // namespace
