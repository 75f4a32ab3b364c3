/*
 * Routes each line to the sink when one is set, otherwise to stderr with a level tag.
 */
#include "platform/core/Log.h"

#include <cstdio>

Log::Sink Log::sink_;
bool Log::verbose_ = false;

void Log::write(Level level, const std::string& line) {
    // The sink gets Info lines even while verbose_ is false.
    if (sink_) {
        sink_(level, line);
        return;
    }
    if (level == Level::Info && !verbose_) return;
    const char* tag = level == Level::Info ? "info" : level == Level::Warning ? "warning" : "error";
    std::fprintf(stderr, "[%s] %s\n", tag, line.c_str());
}

void Log::setSink(Sink sink) {
    sink_ = std::move(sink);
}
void Log::setVerbose(bool verbose) {
    verbose_ = verbose;
}
