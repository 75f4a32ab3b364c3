#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One typed value of the stored settings.
struct PrefValue {
    enum class Type { Int, Float, String };
    Type type = Type::Int;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;

    static PrefValue ofInt(int v) { return PrefValue{Type::Int, v, 0.0f, {}}; }
    static PrefValue ofFloat(float v) { return PrefValue{Type::Float, 0, v, {}}; }
    static PrefValue ofString(std::string v) { return PrefValue{Type::String, 0, 0.0f, std::move(v)}; }
};

// Where the stored settings live. A set that returned is kept, whole, even if the game dies right after.
class PrefsBackend {
public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> get(const std::string& key) = 0;
    virtual void set(const std::string& key, const PrefValue& value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Every entry, sorted by key.
    virtual std::vector<std::pair<std::string, PrefValue>> all() = 0;
};
