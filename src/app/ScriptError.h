#pragma once
#include <stdexcept>
#include <string>

// Why a script line failed; the runner prints it as script:<line>: <why>.
class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& why, int line = 0) : std::runtime_error(why), line_(line) {}
    // 1-based; 0 when it concerns no single line (the file itself).
    int line() const { return line_; }

  private:
    int line_;
};
