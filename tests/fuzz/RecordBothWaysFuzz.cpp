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

namespace {

enum class Kind { A = 0, B = 1 };

struct Row {
    std::string code = "row";
    int number = 5;
    std::vector<float> rates;
    void fields(RecordFields& f) {
        f("code", code);
        f("number", number);
        f("rates", rates);
    }
};

// Every kind of field a record can have.
struct Every {
    int i = 7;
    uint8_t small = 3;
    uint32_t u = 9;
    int64_t big = 0;
    uint64_t ubig = 0;
    float f = 0.5f;
    double d = 0;
    Kind kind = Kind::B;
    bool open = true;
    std::string name = "hero";
    std::array<int, 2> pair{4, 4};
    std::vector<int> list{1};
    std::vector<Row> rows;
    std::vector<std::vector<std::string>> grid;
    Row best;
    void fields(RecordFields& r) {
        r("i", i);
        r("small", small);
        r("u", u);
        r("big", big);
        r("ubig", ubig);
        r("f", f);
        r("d", d);
        r("kind", kind);
        r("open", open);
        r("name", name);
        r("pair", pair);
        r("list", list);
        r("rows", rows);
        r("grid", grid);
        r("best", best);
        r("a", i);
        r("b", name);
    }
};

void check(bool holds) {
    if (!holds) __builtin_trap();
}

struct Reading {
    std::string written;
    std::vector<std::string> problems;
    std::string strict;
    bool operator==(const Reading&) const = default;
};

template <class T, class In> Reading readFrom(const In& in) {
    Reading r;
    T record;
    for (const RecordFields::Problem& p : RecordJson::read(record, in))
        r.problems.push_back(p.line());
    r.written = RecordJson::write(record);
    T strict;
    try {
        RecordJson::read(strict, in, true, "top");
    } catch (const ContentError& e) {
        r.strict = e.what();
    }
    return r;
}

template <class T> void sameBothWays(const nlohmann::ordered_json& tree, const JsonDocument& doc) {
    check(readFrom<T>(tree) == readFrom<T>(doc));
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
    sameBothWays<Every>(tree.value, doc);
    sameBothWays<PlayerData>(tree.value, doc);
    return 0;
}
