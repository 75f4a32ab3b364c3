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

// Where the stored settings live. A set that returned outside a transaction scope is kept, whole, even if
// the game dies right after; inside a scope, it is kept once the outer scope has ended.
class PrefsBackend {
  public:
    virtual ~PrefsBackend() = default;
    virtual std::optional<PrefValue> get(const std::string& key) = 0;
    virtual void set(const std::string& key, const PrefValue& value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Every entry, sorted by key.
    virtual std::vector<std::pair<std::string, PrefValue>> all() = 0;

    // Transaction scopes (PrefsTransaction). Depth 1 opens one transaction, deeper scopes mark points
    // inside it. Ending with keep makes the outer scope durable and lets an inner one join its parent;
    // without keep, the sets since the matching begin are undone. A back end without transactions of
    // its own keeps these defaults, and the scope undoes a rolled-back scope by writing the earlier
    // values back (safe against exceptions, not against a crash).
    virtual bool hasTransactions() const { return false; }
    virtual void beginScope(int /*depth*/) {}
    virtual void endScope(int /*depth*/, bool /*keep*/) {}
};
