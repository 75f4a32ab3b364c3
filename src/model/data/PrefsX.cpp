/*
 * Splits a 64-bit value into two int entries and joins them again, keeping every bit, the sign
 * included.
 */
#include "model/data/PrefsX.h"

#include "platform/store/PlayerPrefs.h"

void PrefsX::SetLong(const std::string& key, int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    // For 4294967298, which is 2^32 + 2, the low entry is 2 and the high entry is 1.
    PlayerPrefs::setInt(key + "_lowBits", static_cast<int32_t>(static_cast<uint32_t>(bits & 0xffffffffu)));
    PlayerPrefs::setInt(key + "_highBits", static_cast<int32_t>(static_cast<uint32_t>(bits >> 32)));
}

int64_t PrefsX::GetLong(const std::string& key) {
    return GetLong(key, 0, 0);
}

int64_t PrefsX::GetLong(const std::string& key, int defaultLowBits, int defaultHighBits) {
    const auto low = static_cast<uint32_t>(PlayerPrefs::getInt(key + "_lowBits", defaultLowBits));
    const auto high = static_cast<uint32_t>(PlayerPrefs::getInt(key + "_highBits", defaultHighBits));
    // The low half must stay unsigned: a stored -1 widened as signed would set all the upper bits
    // and overwrite the high half.
    return static_cast<int64_t>((static_cast<uint64_t>(high) << 32) | low);
}
