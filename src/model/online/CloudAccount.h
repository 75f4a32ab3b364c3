#pragma once
#include <filesystem>
#include <string>

// This device's account on the backup server: its device id and the token the server handed out at
// registration. The token is a secret: it is never logged, shown or put in the stored settings; it lives in
// cloud-account.json in the data folder, readable by the owner alone (mode 0600). Without a data folder it
// is kept in memory for the run.
class CloudAccount {
  public:
    static std::filesystem::path fileIn(const std::filesystem::path& dataDir) {
        return dataDir / "cloud-account.json";
    }

    // A token as the server makes them: 64 hexadecimal digits.
    static bool isValidToken(const std::string& token);

    // The stored token, or empty when this device has not registered (or the file is unusable).
    static std::string token();
    // Stores a token from the server; false (logged, nothing stored) when it is not a valid token or the
    // file cannot be written.
    static bool setToken(const std::string& token);
    // Forgets the token (the server no longer knows it); the device id stays.
    static void clearToken();
    // This device's id, made once (from the system's random source) and kept beside the token.
    static std::string deviceId();

    static void resetStatics();

  private:
    struct Stored {
        std::string deviceId;
        std::string token;
    };
    static Stored read();
    static bool write(const Stored& stored);
    static Stored memory_;
};
