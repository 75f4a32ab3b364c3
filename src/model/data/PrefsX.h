#pragma once
#include <cstdint>
#include <string>

// 64-bit integers in the stored settings, as two 32-bit integer entries.
class PrefsX {
  public:
    static void SetLong(const std::string& key, int64_t value);
    static int64_t GetLong(const std::string& key);
    static int64_t GetLong(const std::string& key, int defaultLowBits, int defaultHighBits);
};
