/*
 * Passes typed reads and writes to the installed back end, creating a memory store on first use if
 * there is none. Each set or delete first lets the open transaction scope note the key, then moves
 * the revision, then touches the store. That order matters: the scope may need to read the old
 * value before it is overwritten.
 */
#include "platform/store/PlayerPrefs.h"

#include "platform/store/MemoryPrefs.h"
#include "platform/store/PrefsTransaction.h"

std::unique_ptr<PrefsBackend> PlayerPrefs::backend_;
uint64_t PlayerPrefs::revision_ = 0;

PrefsBackend& PlayerPrefs::backend() {
    if (!backend_) {
        backend_ = std::make_unique<MemoryPrefs>();
        changed();
    }
    return *backend_;
}

void PlayerPrefs::setBackend(std::unique_ptr<PrefsBackend> backend) {
    // Open scopes point at the old back end, so they must let go before the assignment below
    // destroys it.
    PrefsTransaction::abandon();
    backend_ = std::move(backend);
    changed();
}

void PlayerPrefs::setInt(const std::string& key, int value) {
    PrefsTransaction::noteWrite(key);
    changed();
    backend().set(key, PrefValue::ofInt(value));
}

int PlayerPrefs::getInt(const std::string& key, int defaultValue) {
    auto v = backend().get(key);
    // A missing key and a value of another type both give the default; a stored float is not
    // converted.
    return v && v->type == PrefValue::Type::Int ? v->intValue : defaultValue;
}

void PlayerPrefs::setFloat(const std::string& key, float value) {
    PrefsTransaction::noteWrite(key);
    changed();
    backend().set(key, PrefValue::ofFloat(value));
}

float PlayerPrefs::getFloat(const std::string& key, float defaultValue) {
    auto v = backend().get(key);
    return v && v->type == PrefValue::Type::Float ? v->floatValue : defaultValue;
}

void PlayerPrefs::setString(const std::string& key, const std::string& value) {
    PrefsTransaction::noteWrite(key);
    changed();
    backend().set(key, PrefValue::ofString(value));
}

std::string PlayerPrefs::getString(const std::string& key, const std::string& defaultValue) {
    auto v = backend().get(key);
    return v && v->type == PrefValue::Type::String ? v->stringValue : defaultValue;
}

bool PlayerPrefs::hasKey(const std::string& key) {
    return backend().get(key).has_value();
}

void PlayerPrefs::deleteKey(const std::string& key) {
    PrefsTransaction::noteWrite(key);
    changed();
    backend().remove(key);
}

std::vector<std::pair<std::string, PrefValue>> PlayerPrefs::entries() {
    return backend().all();
}
