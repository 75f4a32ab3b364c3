#pragma once
#include <functional>
#include <string>

// Plain text lines to stderr; tests may install a sink to read them.
class Log {
  public:
    enum class Level { Info, Warning, Error };
    using Sink = std::function<void(Level, const std::string&)>;

    static void info(const std::string& line) { write(Level::Info, line); }
    static void warning(const std::string& line) { write(Level::Warning, line); }
    static void error(const std::string& line) { write(Level::Error, line); }
    static void write(Level level, const std::string& line);

    // Replaces the sink; an empty sink restores stderr.
    static void setSink(Sink sink);
    // Info lines are dropped unless verbose; warnings and errors always pass.
    static void setVerbose(bool verbose);

  private:
    static Sink sink_;
    static bool verbose_;
};
