#pragma once
#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"
#include "platform/store/JsonDocument.h"
#include "platform/store/JsonTextWriter.h"

class RecordFields;

// A plain record lists its persistent fields once: void fields (RecordFields& f) { f ("a", a); f ("b", b); }
template <class T>
concept HasFields = requires(T& t, RecordFields& f) {
    t.fields(f);
};

// The one visitor that both writes a record as ordered JSON and reads it back.
// Reading has overwrite semantics: a member present with a fitting type replaces the field, unknown members
// are ignored. A whole number out of its field's range is clamped to the nearest end; anything else that
// does not fit keeps the current value. Both are noted as problems, so the caller can report them and keep
// the stored text. In strict mode (authored content) either is a ContentError naming the member.
// Writing never stores a non-finite number: NaN is written as 0, an infinity as the largest finite value.
// Writing streams the text straight out; toJson builds the same value as a JSON tree.
class RecordFields {
  public:
    enum class Mode { Write, Tree, Read };

    // A stored member that could not be used as it was.
    struct Problem {
        std::string member;   // "rows[1].number"
        std::string stored;   // its JSON text, shortened
        std::string expected; // "a whole number"
        std::string used;     // what the field holds now, as JSON; empty for lists and objects
        bool clamped = false; // out of range and clamped, rather than of the wrong type and kept
        // "gold: 2147483648 is out of range; using 2147483647"
        std::string line() const;
    };

    // Appends the record's members to text; close() ends the object.
    static RecordFields writer(std::string& text) { return RecordFields(&text); }
    static RecordFields reader(const nlohmann::ordered_json& in, bool strict = false,
                               std::string where = {}) {
        return RecordFields(Mode::Read, &in, strict, std::move(where));
    }
    // The same over a parsed document: the same fields, problems and errors as over its tree.
    static RecordFields reader(const JsonValue& in, bool strict = false, std::string where = {}) {
        RecordFields r(Mode::Read, nullptr, strict, std::move(where));
        r.doc_ = in;
        return r;
    }

    bool writing() const { return mode_ != Mode::Read; }
    bool reading() const { return mode_ == Mode::Read; }
    // Ends the object a writer has streamed ("{}" for a record without members).
    void close() { *text_ += wroteMember_ ? "}" : "{}"; }
    // What reading could not use as stored, in field order (nested records and list elements included).
    const std::vector<Problem>& problems() const { return problems_; }

    template <class T> void operator()(const char* name, T& value) {
        if (reading()) {
            const Path path{at_, at_ != nullptr ? nullptr : &where_, name, 0};
            if (in_ == nullptr) {
                if (!doc_ || !doc_.isObject()) return;
                const JsonValue member =
                    cursor_ && cursor_.isMember(name) ? cursor_ : doc_.find(name, cursor_);
                if (!member) return;
                // Fields mostly come in the order they are stored: the next lookup starts after this one.
                cursor_ = member.next(doc_);
                readMember(member, value, path);
                return;
            }
            if (!in_->is_object()) return;
            auto it = in_->find(name);
            if (it == in_->end()) return;
            readMember(Tree{&*it}, value, path);
            return;
        }
        if constexpr (std::is_floating_point_v<T>) {
            if (!std::isfinite(value)) noteNonFinite(name, static_cast<double>(value));
        }
        if (mode_ == Mode::Tree) {
            tree_[name] = toJson(value);
            return;
        }
        JsonTextWriter out(*text_);
        out.put(wroteMember_ ? ',' : '{');
        wroteMember_ = true;
        out.string(name);
        out.put(':');
        writeValue(out, value);
    }

    // Streams any field value as JSON text.
    template <class T> static void writeValue(JsonTextWriter out, const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            out.number(static_cast<double>(finite(value)));
        } else if constexpr (std::is_same_v<T, bool>) {
            out.boolean(value);
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            out.integer(value);
        } else if constexpr (std::is_integral_v<T>) {
            out.unsignedInteger(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            out.string(value);
        } else if constexpr (std::is_enum_v<T>) {
            writeValue(out, static_cast<std::underlying_type_t<T>>(value));
        } else if constexpr (HasFields<T>) {
            RecordFields w = writer(out.text());
            const_cast<T&>(value).fields(w);
            w.close();
        } else {
            out.put('[');
            bool first = true;
            for (const auto& e : value) {
                if (!first) out.put(',');
                first = false;
                writeValue(out, e);
            }
            out.put(']');
        }
    }

    // Builds any field value as a JSON tree; the text it dumps is the text writeValue streams.
    template <class T> static nlohmann::ordered_json toJson(const T& value) {
        if constexpr (std::is_floating_point_v<T>) {
            return finite(value);
        } else if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> ||
                             std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (HasFields<T>) {
            RecordFields w(Mode::Tree, nullptr, false, {});
            const_cast<T&>(value).fields(w);
            if (w.tree_.is_null()) return nlohmann::ordered_json::object();
            return std::move(w.tree_);
        } else {
            auto arr = nlohmann::ordered_json::array();
            for (const auto& e : value)
                arr.push_back(toJson(e));
            return arr;
        }
    }

  private:
    enum class Fit { Fits, Clamped, Wrong };

    // Where a member sits ("rows[1].number"), spelled out only when a problem names it: most reads have none.
    struct Path {
        const Path* up;         // the enclosing member or element; none at the top
        const std::string* top; // at the top: where the reader was told it starts
        const char* name;       // a member's name; none for a list element
        size_t index;
        std::string str() const {
            std::string s = up != nullptr ? up->str() : top != nullptr ? *top : std::string();
            if (name != nullptr) return s.empty() ? std::string(name) : s + "." + name;
            return s + "[" + std::to_string(index) + "]";
        }
    };

    // A value of a JSON tree, read through the same calls as a JsonValue.
    struct Tree {
        const nlohmann::ordered_json* j = nullptr;
        size_t index = 0; // within its list

        explicit operator bool() const { return j != nullptr; }
        bool isObject() const { return j->is_object(); }
        bool isArray() const { return j->is_array(); }
        bool isString() const { return j->is_string(); }
        bool isBoolean() const { return j->is_boolean(); }
        bool isNumber() const { return j->is_number(); }
        bool isUnsigned() const { return j->is_number_unsigned(); }
        bool isInteger() const { return j->is_number_integer() && !j->is_number_unsigned(); }
        bool isFloat() const { return j->is_number_float(); }
        bool boolean() const { return j->get<bool>(); }
        uint64_t unsignedValue() const { return j->get<uint64_t>(); }
        int64_t integer() const { return j->get<int64_t>(); }
        double number() const { return j->get<double>(); }
        std::string string() const { return j->get<std::string>(); }
        std::string dump() const { return j->dump(); }
        size_t size() const { return j->size(); }
        Tree first() const { return j->empty() ? Tree{} : Tree{&(*j)[0], 0}; }
        Tree next(const Tree& list) const {
            return index + 1 < list.size() ? Tree{&(*list.j)[index + 1], index + 1} : Tree{};
        }
    };

    template <class T> struct isStdArray : std::false_type {};
    template <class U, size_t N> struct isStdArray<std::array<U, N>> : std::true_type {};

    RecordFields(Mode mode, const nlohmann::ordered_json* in, bool strict, std::string where)
        : mode_(mode), in_(in), strict_(strict), where_(std::move(where)) {}
    explicit RecordFields(std::string* text)
        : mode_(Mode::Write), in_(nullptr), strict_(false), text_(text) {}

    // NaN as 0, an infinity as the largest finite value of its type.
    template <class T> static T finite(T value) {
        if (std::isnan(value)) return T(0);
        if (std::isinf(value))
            return value > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
        return value;
    }

    template <class V, class T> void readMember(const V& j, T& value, const Path& where) {
        const Fit fit = readInto(j, value, where);
        if (fit == Fit::Fits) return;
        if (strict_) throw ContentError(where.str());
        nlohmann::ordered_json used;
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>)
            used = toJson(value);
        note(where.str(), j.dump(), expectedOf<T>(), used, fit == Fit::Clamped);
    }

    // Reads a JSON value into a field. Wrong leaves the field as it was; Clamped has set the nearest end of
    // its range (never in strict mode).
    template <class V, class T> Fit readInto(const V& j, T& value, const Path& where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.isBoolean()) return Fit::Wrong;
            value = j.boolean();
        } else if constexpr (std::is_integral_v<T>) {
            return readInteger(j, value, true);
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.isNumber()) return Fit::Wrong;
            const double v = j.number();
            if (v > static_cast<double>(std::numeric_limits<T>::max()) ||
                v < static_cast<double>(std::numeric_limits<T>::lowest())) {
                if (strict_) return Fit::Wrong;
                value = v > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::lowest();
                return Fit::Clamped;
            }
            value = static_cast<T>(v);
        } else if constexpr (std::is_enum_v<T>) {
            // The nearest end of the code's type is no known code either: out of range keeps the current one.
            std::underlying_type_t<T> raw{};
            if (readInteger(j, raw, false) != Fit::Fits) return Fit::Wrong;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.isString()) return Fit::Wrong;
            value = j.string();
        } else if constexpr (HasFields<T>) {
            if (!j.isObject()) return Fit::Wrong;
            RecordFields r = nested(j);
            r.at_ = &where;
            value.fields(r);
            for (Problem& p : r.problems_)
                problems_.push_back(std::move(p));
        } else if constexpr (isStdArray<T>::value) {
            if (!j.isArray()) return Fit::Wrong;
            size_t i = 0;
            for (V e = j.first(); e && i < value.size(); e = e.next(j), ++i)
                readMember(e, value[i], Path{&where, nullptr, nullptr, i});
        } else {
            // A list takes the stored elements; an element that does not fit is a default element.
            if (!j.isArray()) return Fit::Wrong;
            T list;
            list.reserve(j.size());
            size_t i = 0;
            for (V stored = j.first(); stored; stored = stored.next(j), ++i) {
                typename T::value_type e{};
                readMember(stored, e, Path{&where, nullptr, nullptr, i});
                list.push_back(std::move(e));
            }
            value = std::move(list);
        }
        return Fit::Fits;
    }

    template <class V, class I> Fit readInteger(const V& j, I& value, bool clamp) {
        using Limits = std::numeric_limits<I>;
        const auto toEdge = [&](bool above) {
            if (!clamp || strict_) return Fit::Wrong;
            value = above ? Limits::max() : Limits::min();
            return Fit::Clamped;
        };
        if (j.isUnsigned()) {
            const auto v = j.unsignedValue();
            if (!std::in_range<I>(v)) return toEdge(true);
            value = static_cast<I>(v);
        } else if (j.isInteger()) {
            const auto v = j.integer();
            if (!std::in_range<I>(v)) return toEdge(v > 0);
            value = static_cast<I>(v);
        } else if (j.isFloat() && !strict_) {
            // Past 2^63 the parser keeps a whole number as a double; a fraction is no whole number.
            const double v = j.number();
            if (std::trunc(v) != v) return Fit::Wrong;
            if (v < -0x1p63 || v >= 0x1p63) return toEdge(v > 0);
            const auto whole = static_cast<int64_t>(v);
            if (!std::in_range<I>(whole)) return toEdge(whole > 0);
            value = static_cast<I>(whole);
        } else {
            return Fit::Wrong;
        }
        return Fit::Fits;
    }

    template <class T> static const char* expectedOf() {
        if constexpr (std::is_same_v<T, bool>)
            return "true or false";
        else if constexpr (std::is_integral_v<T>)
            return "a whole number";
        else if constexpr (std::is_floating_point_v<T>)
            return "a number";
        else if constexpr (std::is_enum_v<T>)
            return "a known code";
        else if constexpr (std::is_same_v<T, std::string>)
            return "a text";
        else if constexpr (HasFields<T>)
            return "an object";
        else
            return "a list";
    }

    // A reader of a nested record over the same kind of input.
    RecordFields nested(const Tree& j) const { return RecordFields(Mode::Read, j.j, strict_, {}); }
    RecordFields nested(const JsonValue& j) const { return reader(j, strict_); }

    void note(const std::string& where, const std::string& stored, const char* expected,
              const nlohmann::ordered_json& used, bool clamped);
    static void noteNonFinite(const char* name, double value);

    Mode mode_;
    const nlohmann::ordered_json* in_; // Read from a tree
    JsonValue doc_;                    // Read from a document (in_ is none)
    JsonValue cursor_;                 // where the next member lookup in doc_ starts
    bool strict_;
    std::string where_;           // Read, at the top
    const Path* at_ = nullptr;    // Read, inside a member: where that member sits
    nlohmann::ordered_json tree_; // Tree
    std::string* text_ = nullptr; // Write
    bool wroteMember_ = false;
    std::vector<Problem> problems_;
};

// Bounded parsing of stored or authored JSON text.
class RecordJson {
  public:
    // Both readers keep the same bounds.
    static constexpr size_t maxTextBytes = JsonDocument::maxTextBytes;
    static constexpr int maxDepth = JsonDocument::maxDepth;

    // The parsed object, or an error text ("not a JSON object", "deeper than 64 levels", ...).
    struct Parsed {
        nlohmann::ordered_json value;
        std::string error; // empty when value is a JSON object
    };
    static Parsed parseObject(const std::string& text);
    // The same text parsed for reading into a record only, with the same error texts and no tree.
    static JsonDocument parseDocument(std::string_view text) { return JsonDocument::parseObject(text); }

    template <HasFields T> static std::string write(T& record) {
        std::string text;
        text.reserve(256);
        RecordFields w = RecordFields::writer(text);
        record.fields(w);
        w.close();
        return text;
    }
    // Overwrites record from in; returns what could not be used as stored (never anything in strict mode,
    // which throws instead).
    template <HasFields T>
    static std::vector<RecordFields::Problem> read(T& record, const nlohmann::ordered_json& in,
                                                   bool strict = false, std::string where = {}) {
        RecordFields r = RecordFields::reader(in, strict, std::move(where));
        record.fields(r);
        return r.problems();
    }
    // The same from a parsed document; a refused one reads nothing.
    template <HasFields T>
    static std::vector<RecordFields::Problem> read(T& record, const JsonDocument& in, bool strict = false,
                                                   std::string where = {}) {
        RecordFields r = RecordFields::reader(in.root(), strict, std::move(where));
        record.fields(r);
        return r.problems();
    }
};
