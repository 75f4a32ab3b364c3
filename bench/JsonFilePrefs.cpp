/*
 * Answers reads from a map in memory and writes the whole map out after each change, so the cost
 * of a set grows with everything stored, not with the value changed.
 */
#include "JsonFilePrefs.h"

#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

std::optional<PrefValue> JsonFilePrefs::get(const std::string& key) {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void JsonFilePrefs::set(const std::string& key, const PrefValue& value) {
    values_[key] = value;
    rewrite();
}

// Rewrites the file even when the key was not there.
void JsonFilePrefs::remove(const std::string& key) {
    values_.erase(key);
    rewrite();
}

std::vector<std::pair<std::string, PrefValue>> JsonFilePrefs::all() {
    return {values_.begin(), values_.end()};
}

void JsonFilePrefs::rewrite() {
    nlohmann::json doc = nlohmann::json::object();
    for (const auto& [key, v] : values_) {
        // The value is wrapped under its type's name, so an int 5 at key "a" becomes
        // {"a":{"int":5}} and can't be mistaken for a float.
        switch (v.type) {
        case PrefValue::Type::Int:
            doc[key] = {{"int", v.intValue}};
            break;
        case PrefValue::Type::Float:
            doc[key] = {{"float", v.floatValue}};
            break;
        case PrefValue::Type::String:
            doc[key] = {{"string", v.stringValue}};
            break;
        }
    }
    const std::string text = doc.dump();
    const std::string tmp = file_.string() + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The old file stays as it was, while the map already holds the change.
    if (fd < 0) return;
    ssize_t written = ::write(fd, text.data(), text.size());
    (void)written;
    // Must come before the rename, or after a power cut the real name could point to contents that
    // never reached the disk.
    if (sync_) ::fsync(fd);
    ::close(fd);
    ::rename(tmp.c_str(), file_.c_str());
    if (!sync_) return;
    // The rename is only on disk once the folder's entry is.
    const std::string folder = file_.parent_path().string();
    // A bare file name such as "prefs.db" has an empty parent path, so the current folder is
    // synced instead.
    int dirFd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
}
