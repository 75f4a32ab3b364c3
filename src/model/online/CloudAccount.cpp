/*
 * Loads and stores the device id and token as one small JSON object, or in memory_ when there is
 * no data folder. Nothing is cached in the file case: each getter reads the file again, and each
 * change is a read, an edit and a write of both fields, so changing one keeps the other. Values of
 * the wrong shape are dropped on reading and count as not set.
 */
#include "model/online/CloudAccount.h"

#include <cctype>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "model/online/OnlineSettings.h"
#include "platform/core/Log.h"

CloudAccount::Stored CloudAccount::memory_;

namespace {

bool hexOf(const std::string& text, size_t length) {
    // The length has to match exactly, so an empty text fails for both the id (32) and the token
    // (64).
    if (text.size() != length) return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

// 16 bytes from the system's random source as hex; not a gameplay draw, so the game's seeded stream is
// left alone.
std::string freshDeviceId() {
    unsigned char bytes[16] = {};
    std::ifstream urandom("/dev/urandom", std::ios::binary);
    urandom.read(reinterpret_cast<char*>(bytes), sizeof bytes);
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: byte 0xa7 becomes "a7", so 16 bytes give the 32 digits that read() asks
        // for.
        id += digits[b >> 4];
        id += digits[b & 15];
    }
    return id;
}

} // namespace

bool CloudAccount::isValidToken(const std::string& token) {
    return hexOf(token, 64);
}

CloudAccount::Stored CloudAccount::read() {
    const std::filesystem::path dir = OnlineSettings::dataDir();
    if (dir.empty()) return memory_;
    Stored stored;
    std::ifstream in(fileIn(dir), std::ios::binary);
    // No file yet is the normal state before registration, so it is not logged.
    if (!in) return stored;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions off, broken text gives a discarded value, which the object test below turns
    // away.
    const nlohmann::json j = nlohmann::json::parse(text.str(), nullptr, false);
    if (!j.is_object()) {
        Log::error(fileIn(dir).string() + ": is not a JSON object; this device registers again");
        return stored;
    }
    // The fields are judged apart: a bad token does not cost the device its id.
    if (auto it = j.find("device_id"); it != j.end() && it->is_string() && hexOf(it->get<std::string>(), 32))
        stored.deviceId = it->get<std::string>();
    if (auto it = j.find("token"); it != j.end() && it->is_string() && isValidToken(it->get<std::string>()))
        stored.token = it->get<std::string>();
    return stored;
}

bool CloudAccount::write(const Stored& stored) {
    const std::filesystem::path dir = OnlineSettings::dataDir();
    if (dir.empty()) {
        memory_ = stored;
        return true;
    }
    const std::filesystem::path file = fileIn(dir);
    // The temporary file sits in the same folder because rename replaces a file in one step only
    // within a file system; a reader sees the old content or the new, not a half.
    std::filesystem::path temp = file;
    temp += ".tmp";
    nlohmann::json j;
    j["device_id"] = stored.deviceId;
    j["token"] = stored.token;
    const std::string text = j.dump() + "\n";
    // Made owner-only before a byte of the secret is written, then renamed over the old file.
    ::unlink(temp.c_str());
    // O_EXCL makes the open fail if something is at that name again after the unlink, so the token
    // goes only into a file created here.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::error(file.string() + ": the backup account could not be written");
        return false;
    }
    ::fchmod(fd, 0600);
    // A short write counts as a failure.
    bool ok = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    // The calls stand left of && so that they run even after an earlier failure; otherwise the
    // descriptor would stay open.
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(temp.c_str(), file.c_str()) != 0) {
        ::unlink(temp.c_str());
        Log::error(file.string() + ": the backup account could not be written");
        return false;
    }
    return true;
}

std::string CloudAccount::token() {
    return read().token;
}

bool CloudAccount::setToken(const std::string& token) {
    if (!isValidToken(token)) {
        Log::error("the backup server's registration answer holds no valid token");
        return false;
    }
    Stored stored = read();
    // Only a missing id is made here; replacing an existing one would give the server a different
    // device.
    if (stored.deviceId.empty()) stored.deviceId = freshDeviceId();
    stored.token = token;
    return write(stored);
}

void CloudAccount::clearToken() {
    Stored stored = read();
    // Nothing to forget, so the file is not rewritten.
    if (stored.token.empty()) return;
    stored.token.clear();
    write(stored);
}

std::string CloudAccount::deviceId() {
    Stored stored = read();
    if (stored.deviceId.empty()) {
        stored.deviceId = freshDeviceId();
        write(stored);
    }
    return stored.deviceId;
}

void CloudAccount::resetStatics() {
    // Clears only the in-memory account; a stored file stays.
    memory_ = {};
}
