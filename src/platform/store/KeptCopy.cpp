/*
 * Picks names for kept copies, both in the stored settings and on disk. Both paths read the
 * numbers already in use with numberOf, take the highest and build the next name with nameOf, so
 * the two must agree on the spelling. No match counts as 0, which makes the first copy number 1.
 */
#include "platform/store/KeptCopy.h"

#include <algorithm>
#include <charconv>

#include "platform/store/PlayerPrefs.h"

std::string KeptCopy::nameOf(const std::string& base, int number) {
    return number <= 1 ? base + ".corrupt" : base + ".corrupt." + std::to_string(number);
}

int KeptCopy::numberOf(const std::string& base, const std::string& name) {
    const std::string first = base + ".corrupt";
    if (name.size() < first.size() || name.compare(0, first.size(), first) != 0) return 0;
    if (name.size() == first.size()) return 1;
    if (name[first.size()] != '.') return 0;
    const char* begin = name.data() + first.size() + 1;
    const char* end = name.data() + name.size();
    // Only our own spelling counts: no sign, no leading zero, no trailing text.
    if (begin == end || *begin == '0') return 0;
    int number = 0;
    auto [ptr, err] = std::from_chars(begin, end, number);
    // An overflowing number fails in from_chars. ".corrupt.1" is refused too, because copy 1 is
    // spelled without a number.
    if (err != std::errc() || ptr != end || number < 2) return 0;
    return number;
}

std::string KeptCopy::keepInStore(const std::string& key, const std::string& text) {
    int highest = 0;
    for (const auto& [name, value] : PlayerPrefs::entries()) {
        const int number = numberOf(key, name);
        if (number == 0) continue;
        if (value.type == PrefValue::Type::String && value.stringValue == text) return name;
        highest = std::max(highest, number);
    }
    const std::string name = nameOf(key, highest + 1);
    PlayerPrefs::setString(name, text);
    return name;
}

std::filesystem::path KeptCopy::moveAside(const std::filesystem::path& file, std::error_code& ec) {
    const std::string base = file.filename().string();
    int highest = 0;
    // A bare file name has an empty parent path, which cannot be listed.
    const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
    std::error_code listError;
    for (std::filesystem::directory_iterator it(folder, listError), end; !listError && it != end;
         it.increment(listError))
        highest = std::max(highest, numberOf(base, it->path().filename().string()));
    // With 1 and 4 in use this tries 5, then 6 if 5 is taken. If the listing failed, the search
    // starts from the highest number seen so far. The path is returned even when the rename fails,
    // so callers must look at ec.
    std::filesystem::path aside = file.parent_path() / nameOf(base, highest + 1);
    // A copy that appeared meanwhile is never replaced.
    while (std::filesystem::exists(std::filesystem::symlink_status(aside, listError)))
        aside = file.parent_path() / nameOf(base, ++highest + 1);
    std::filesystem::rename(file, aside, ec);
    return aside;
}
