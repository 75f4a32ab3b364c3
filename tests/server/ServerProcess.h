#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

// talvorin-server as a child process on a free loopback port: started with the given options, the port read
// from its "listening on" line.
class ServerProcess {
  public:
    explicit ServerProcess(const std::vector<std::string>& options);
    ~ServerProcess();
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    int port() const { return port_; } // 0 when it did not start
    // kill -9 and reap it.
    void kill();

  private:
    pid_t pid_ = -1;
    int port_ = 0;
};
