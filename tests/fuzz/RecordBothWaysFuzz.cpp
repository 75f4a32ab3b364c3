// Any text read into a record through the parsed document and through nlohmann's tree: both take or refuse
// it with the same error, and give the same record (as written back), the same problems and, in strict
// mode, the same refused member.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "model/progression/PlayerData.h"
#include "platform/core/Log.h"
#include "platform/store/JsonDocument.h"
#include "platform/store/RecordJson.h"
#include "support/EveryFieldRecord.h"

namespace {

void check(bool holds) {
    if (!holds) __builtin_trap();
}

template <class T> void sameBothWays(const nlohmann::ordered_json& tree, const JsonDocument& doc) {
    check(record_test::readRecordFrom<T>(tree) == record_test::readRecordFrom<T>(doc));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Log::setSink([](Log::Level, const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const RecordJson::Parsed tree = RecordJson::parseObject(text);
    const JsonDocument doc = JsonDocument::parseObject(text);
    check(tree.error == doc.error());
    if (!tree.error.empty()) return 0;
    sameBothWays<record_test::EveryField>(tree.value, doc);
    sameBothWays<PlayerData>(tree.value, doc);
    return 0;
}
