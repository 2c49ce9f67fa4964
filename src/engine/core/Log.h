// The diagnostic log, in English. It goes to standard error and to whoever listens.
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string_view>

enum class LogLevel { Info, Warning, Error, Exception };

void WriteLog(LogLevel level, std::string_view message);
// Lines below this level still reach the listeners, but not standard error.
void SetPrintedLogLevel(LogLevel lowest);

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

// Hears every line for as long as it exists. It must not log.
class LogListener {
public:
    explicit LogListener(std::function<void(LogLevel, std::string_view)> hear);
    LogListener(const LogListener&) = delete;
    ~LogListener();

private:
    friend void WriteLog(LogLevel, std::string_view);
    std::function<void(LogLevel, std::string_view)> hear_;
};
