#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Resources.h"

class RecordFields;

// A plain record lists its persistent fields once: void fields (RecordFields& f) { f ("a", a); f ("b", b); }
template <class T>
concept HasFields = requires(T& t, RecordFields& f) { t.fields(f); };

// The one visitor that both writes a record as ordered JSON and reads it back.
// Reading has overwrite semantics: a member present with a fitting type replaces the field, anything else
// keeps the current value, unknown members are ignored. In strict mode (authored content) a member of the
// wrong type is a ContentError naming the member.
class RecordFields {
public:
    enum class Mode { Write, Read };

    static RecordFields writer() { return RecordFields(Mode::Write, nullptr, false, {}); }
    static RecordFields reader(const nlohmann::ordered_json& in, bool strict = false, std::string where = {}) {
        return RecordFields(Mode::Read, &in, strict, std::move(where));
    }

    bool writing() const { return mode_ == Mode::Write; }
    bool reading() const { return mode_ == Mode::Read; }
    nlohmann::ordered_json& out() { return out_; }

    template <class T> void operator()(const char* name, T& value) {
        if (writing()) {
            out_[name] = toJson(value);
            return;
        }
        if (!in_->is_object()) return;
        auto it = in_->find(name);
        if (it == in_->end()) return;
        if (!readInto(*it, value, where_.empty() ? std::string(name) : where_ + "." + name) && strict_) {
            throw ContentError(where_.empty() ? std::string(name) : where_ + "." + name);
        }
    }

    // Writes any field value as JSON.
    template <class T> static nlohmann::ordered_json toJson(const T& value) {
        if constexpr (std::is_same_v<T, bool> || std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<std::underlying_type_t<T>>(value);
        } else if constexpr (HasFields<T>) {
            RecordFields w = writer();
            const_cast<T&>(value).fields(w);
            if (w.out_.is_null()) return nlohmann::ordered_json::object();
            return std::move(w.out_);
        } else {
            auto arr = nlohmann::ordered_json::array();
            for (const auto& e : value) arr.push_back(toJson(e));
            return arr;
        }
    }

    // Reads a JSON value into a field; false when the type does not fit (the field keeps its value).
    template <class T> bool readInto(const nlohmann::ordered_json& j, T& value, const std::string& where) {
        if constexpr (std::is_same_v<T, bool>) {
            if (!j.is_boolean()) return false;
            value = j.get<bool>();
        } else if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) return false;
            if (j.is_number_unsigned()) {
                auto v = j.get<uint64_t>();
                if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
                value = static_cast<T>(v);
            } else {
                auto v = j.get<int64_t>();
                if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
                    (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<T>::max())))
                    return false;
                value = static_cast<T>(v);
            }
        } else if constexpr (std::is_floating_point_v<T>) {
            if (!j.is_number()) return false;
            value = j.get<T>();
        } else if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> raw{};
            if (!readInto(j, raw, where)) return false;
            value = static_cast<T>(raw);
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!j.is_string()) return false;
            value = j.get<std::string>();
        } else if constexpr (HasFields<T>) {
            if (!j.is_object()) return false;
            RecordFields r(Mode::Read, &j, strict_, where);
            value.fields(r);
        } else if constexpr (isStdArray<T>::value) {
            if (!j.is_array()) return false;
            for (size_t i = 0; i < value.size() && i < j.size(); ++i) {
                if (!readInto(j[i], value[i], where + "[" + std::to_string(i) + "]") && strict_) {
                    throw ContentError(where + "[" + std::to_string(i) + "]");
                }
            }
        } else {
            // A list takes the stored elements; an element of the wrong type is a default element.
            if (!j.is_array()) return false;
            T list;
            list.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename T::value_type e{};
                if (!readInto(j[i], e, where + "[" + std::to_string(i) + "]") && strict_) {
                    throw ContentError(where + "[" + std::to_string(i) + "]");
                }
                list.push_back(std::move(e));
            }
            value = std::move(list);
        }
        return true;
    }

private:
    template <class T> struct isStdArray : std::false_type {};
    template <class U, size_t N> struct isStdArray<std::array<U, N>> : std::true_type {};

    RecordFields(Mode mode, const nlohmann::ordered_json* in, bool strict, std::string where)
        : mode_(mode), in_(in), strict_(strict), where_(std::move(where)) {}

    Mode mode_;
    const nlohmann::ordered_json* in_;
    bool strict_;
    std::string where_;
    nlohmann::ordered_json out_;
};

// Bounded parsing of stored or authored JSON text.
class RecordJson {
public:
    static constexpr size_t maxTextBytes = 1 << 20;
    static constexpr int maxDepth = 64;

    // The parsed object, or an error text ("not a JSON object", "deeper than 64 levels", ...).
    struct Parsed {
        nlohmann::ordered_json value;
        std::string error; // empty when value is a JSON object
    };
    static Parsed parseObject(const std::string& text);

    template <HasFields T> static std::string write(T& record) {
        RecordFields w = RecordFields::writer();
        record.fields(w);
        if (w.out().is_null()) return "{}";
        return w.out().dump();
    }
    template <HasFields T>
    static void read(T& record, const nlohmann::ordered_json& in, bool strict = false, std::string where = {}) {
        RecordFields r = RecordFields::reader(in, strict, std::move(where));
        record.fields(r);
    }
};
