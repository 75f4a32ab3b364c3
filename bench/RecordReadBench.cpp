#include <benchmark/benchmark.h>

#include <string>

#include "model/items/MainItemsDefine.h"
#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"

// The item catalogue (the largest authored table a start reads) from its text into the record, strictly as
// the game loads it: parsed into a JSON tree and read from it, or parsed into a flat document and read in
// place. The file is read once, outside the timing.
namespace {

void BM_RecordRead_item_catalogue_nlohmann(benchmark::State& state) {
    const std::string text = Resources::loadText("data/MainItemsDefine");
    for (auto _ : state) {
        MainItemsDefine table;
        const RecordJson::Parsed parsed = RecordJson::parseObject(text);
        RecordJson::read(table, parsed.value, true);
        benchmark::DoNotOptimize(&table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_RecordRead_item_catalogue_direct(benchmark::State& state) {
    const std::string text = Resources::loadText("data/MainItemsDefine");
    for (auto _ : state) {
        MainItemsDefine table;
        const JsonDocument parsed = RecordJson::parseDocument(text);
        RecordJson::read(table, parsed, true);
        benchmark::DoNotOptimize(&table);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

} // namespace

BENCHMARK(BM_RecordRead_item_catalogue_nlohmann)
    ->Name("BM_RecordRead/item_catalogue/nlohmann")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordRead_item_catalogue_direct)
    ->Name("BM_RecordRead/item_catalogue/direct")
    ->Unit(benchmark::kMicrosecond);
