#include "support/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <vector>

namespace pelundo {
namespace {

struct Log {
  Log() {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::err);
    console->set_pattern("pelundo: %v");
    logger.sinks().push_back(std::move(console));
    logger.flush_on(spdlog::level::info);
  }

  std::mutex mutex;
  spdlog::logger logger{"pelundo"};
  std::vector<LogCapture*> captures;
};

Log& theLog() {
  static Log instance;
  return instance;
}

spdlog::level::level_enum severityOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: break;
  }
  return spdlog::level::err;
}

}  // namespace

void openLogFile(const std::filesystem::path& file) {
  try {
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    sink->set_pattern("%H:%M:%S.%e %L %v");
    const std::scoped_lock lock(theLog().mutex);
    theLog().logger.sinks().resize(1);
    theLog().logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    logError("Going on without a log file: {}", error.what());
  }
}

void logLine(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(theLog().mutex);
  theLog().logger.log(severityOf(level), line);
  for (LogCapture* capture : theLog().captures) capture->text_.append(line).push_back('\n');
}

LogCapture::LogCapture() {
  const std::scoped_lock lock(theLog().mutex);
  theLog().captures.push_back(this);
}

LogCapture::~LogCapture() {
  const std::scoped_lock lock(theLog().mutex);
  std::erase(theLog().captures, this);
}

std::string LogCapture::text() const {
  const std::scoped_lock lock(theLog().mutex);
  return text_;
}

}  // namespace pelundo
