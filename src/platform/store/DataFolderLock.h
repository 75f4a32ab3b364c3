#pragma once
#include <filesystem>

// One game per data folder: an advisory lock (flock) on prefs.lock beside the store, taken without waiting
// and held for the life of the object. Only our own instances honour it; reading a save does not take it.
class DataFolderLock {
  public:
    static constexpr const char* fileName = "prefs.lock";

    // Opens (creating) the lock file in the existing folder dataDir and tries to take the lock. StoreError
    // naming the file when the file cannot be opened.
    explicit DataFolderLock(const std::filesystem::path& dataDir);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // False when another process holds the folder.
    bool held() const { return held_; }
    const std::filesystem::path& file() const { return file_; }

  private:
    std::filesystem::path file_;
    int fd_ = -1;
    bool held_ = false;
};
