/*
 * Sends each line to standard error if its level is high enough, then to a list that listeners
 * join on construction and leave on destruction.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <vector>

namespace {

std::vector<LogListener*> listeners;
LogLevel lowestPrinted = LogLevel::Info;

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
    // Indexed by LogLevel, so the order must match the enum's.
    static constexpr const char* Tags[] = {"info", "warning", "error", "exception"};
    if (level >= lowestPrinted) {
        // The length goes along because a string_view need not end in a null.
        std::fprintf(stderr, "[%s] %.*s\n", Tags[static_cast<int>(level)], static_cast<int>(message.size()),
                     message.data());
    }
    for (LogListener* listener : listeners) listener->hear_(level, message);
}

void SetPrintedLogLevel(LogLevel lowest) {
    lowestPrinted = lowest;
}

LogListener::LogListener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    listeners.push_back(this);
}

LogListener::~LogListener() {
    std::erase(listeners, this);
}
