#include "platform/store/DataFolderLock.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/core/Log.h"
#include "platform/store/SqlitePrefs.h"

DataFolderLock::DataFolderLock(const std::filesystem::path& dataDir) : file_(dataDir / fileName) {
    // Read-only is enough to lock; close-on-exec so a child never keeps the folder.
    fd_ = ::open(file_.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0) throw StoreError(file_.string() + ": cannot be opened (" + std::strerror(errno) + ")");
    int rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR)
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    if (rc == 0) {
        held_ = true;
    } else if (errno == EWOULDBLOCK) {
        ::close(fd_);
        fd_ = -1;
    } else {
        // A file system without locks must not keep the player out of the game.
        Log::warning(file_.string() + ": cannot be locked (" + std::strerror(errno) +
                     "); a second game on this data folder would not be stopped");
        held_ = true;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}
