#pragma once
// A record with every kind of field, and what reading a text into a record gives: shared by the test and
// the fuzz target that read each text through the parsed document and through the JSON tree.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Resources.h"
#include "platform/store/RecordJson.h"

namespace record_test {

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
struct EveryField {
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

// The record as written back, the problems reading noted and, in strict mode, the refused member.
struct RecordReading {
    std::string written;
    std::vector<std::string> problems;
    std::string strict;
    bool operator==(const RecordReading&) const = default;
};

template <class T, class In> RecordReading readRecordFrom(const In& in) {
    RecordReading r;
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

} // namespace record_test
