#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/store/PrefsBackend.h"

// The stored settings: a typed value per key. Reading a key of another type gives the default. Sets inside
// a PrefsTransaction are kept or lost together.
class PlayerPrefs {
  public:
    static void setInt(const std::string& key, int value);
    static int getInt(const std::string& key, int defaultValue = 0);
    static void setFloat(const std::string& key, float value);
    static float getFloat(const std::string& key, float defaultValue = 0.0f);
    static void setString(const std::string& key, const std::string& value);
    static std::string getString(const std::string& key, const std::string& defaultValue = "");
    static bool hasKey(const std::string& key);
    static void deleteKey(const std::string& key);
    static std::vector<std::pair<std::string, PrefValue>> entries();

    // Installs the back end (the engine does this); without one, a memory store is used. Scopes still open
    // on the old one end without effect.
    static void setBackend(std::unique_ptr<PrefsBackend> backend);
    static PrefsBackend& backend();

    // Grows with every set, delete, rollback and change of back end: a reader that keeps a value in
    // memory reads it again only when this moved.
    static uint64_t revision() { return revision_; }

  private:
    friend class PrefsTransaction;
    static void changed() { ++revision_; }

    static std::unique_ptr<PrefsBackend> backend_;
    static uint64_t revision_;
};
