/*
 * Sends each line to one logger and to every live LogCapture. The console is the first sink and
 * shows errors only, while openLogFile puts a file behind it that takes the lower levels too. One
 * mutex covers the sinks, the captures and their texts, so lines from several threads reach them
 * all in the same order.
 */
#include "support/log.h"

#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <cmath>
#include <iterator>
#include <mutex>
#include <vector>

#include "support/clock.h"

namespace pelundo {
namespace {

struct Log {
  Log() {
    auto console = std::make_shared<spdlog::sinks::stderr_sink_mt>();
    console->set_level(spdlog::level::err);
    console->set_pattern("pelundo: %v");
    logger.sinks().push_back(std::move(console));
    // Flushed from info upwards, so the last lines before a crash are already handed to the
    // system.
    logger.flush_on(spdlog::level::info);
  }

  std::mutex mutex;
  spdlog::logger logger{"pelundo"};
  std::vector<LogCapture*> captures;
};

// Built on first use, so code that runs before main can log as well.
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

/// The time of day on the device's clock, to the millisecond. A scripted run steps that clock, so each line tells the
/// frame that wrote it, and two runs of one script write one log.
class ClockTime final : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg&, const std::tm&, spdlog::memory_buf_t& out) override {
    constexpr std::int64_t kDay = 24 * 60 * 60 * 1000;
    const Clock& clock = Clock::current();
    const auto milliseconds =
        static_cast<std::int64_t>(std::floor((clock.unixSeconds() + clock.zoneOffsetSeconds()) * 1000));
    // % keeps the sign, so times before 1970 need the second step: -1 becomes 86399999, shown as
    // 23:59:59.999.
    const std::int64_t ofDay = (milliseconds % kDay + kDay) % kDay;
    fmt::format_to(std::back_inserter(out), "{:02}:{:02}:{:02}.{:03}", ofDay / 3'600'000, ofDay / 60'000 % 60,
                   ofDay / 1000 % 60, ofDay % 1000);
  }

  // spdlog clones a formatter's custom flags along with it. There is no state to carry over, so a
  // new one will do.
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<ClockTime>(); }
};

}  // namespace

void openLogFile(const std::filesystem::path& file) {
  try {
    // `true` empties a file left by an earlier run. Opening happens before the sinks are touched,
    // so a failure leaves the log as it was.
    auto sink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(file.string(), true);
    auto formatter = std::make_unique<spdlog::pattern_formatter>();
    formatter->add_flag<ClockTime>('*').set_pattern("%* %L %v");
    sink->set_formatter(std::move(formatter));
    const std::scoped_lock lock(theLog().mutex);
    // Keeps the console and drops the file of an earlier call, so there is at most one log file.
    theLog().logger.sinks().resize(1);
    theLog().logger.sinks().push_back(std::move(sink));
  } catch (const spdlog::spdlog_ex& error) {
    logError("Going on without a log file: {}", error.what());
  }
}

void logLine(LogLevel level, std::string_view line) {
  const std::scoped_lock lock(theLog().mutex);
  // The line is passed as plain text, not as a format, so braces in it are harmless.
  theLog().logger.log(severityOf(level), line);
  // Captures hear every level, also what the console leaves out.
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
  // Copied under the lock, since another thread may be adding a line.
  const std::scoped_lock lock(theLog().mutex);
  return text_;
}

}  // namespace pelundo
