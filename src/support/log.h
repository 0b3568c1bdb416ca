#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace pelundo {

enum class LogLevel { Info, Warning, Error };

/// Also writes the log to `file`, replacing the previous run's. Until then only errors are shown, on standard error.
void openLogFile(const std::filesystem::path& file);

/// Safe from any thread. No line may hold a password, a code, a token or a URL with one.
void logLine(LogLevel level, std::string_view line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void logError(fmt::format_string<Args...> format, Args&&... args) {
  logLine(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Collects the lines logged while it lives, for tests of what is and is not logged.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Every line so far, each ended by a line feed.
  std::string text() const;

 private:
  friend void logLine(LogLevel, std::string_view);
  std::string text_;
};

}  // namespace pelundo
