#include "support/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "support/fault.h"

namespace pelundo {
namespace {

/// A draft is the file's name, a dot, and the six letters or digits that mkstemp puts in place of these.
constexpr std::string_view kDraftEnding = ".XXXXXX";

bool isDraftOf(const std::filesystem::path& candidate, const std::filesystem::path& path) {
  const std::string name = candidate.filename().string();
  const std::string base = path.filename().string();
  if (name.size() != base.size() + kDraftEnding.size() || !name.starts_with(base + '.')) return false;
  return std::all_of(name.begin() + std::ssize(base) + 1, name.end(),
                     [](unsigned char letter) { return std::isalnum(letter); });
}

bool writeAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(written);
  }
  return true;
}

}  // namespace

std::optional<std::string> tryReadFile(const std::filesystem::path& path) {
  // Read to the end of the file as opened: a size looked up by name beforehand may be another file's, as when a save
  // puts a longer one in its place in between, and would cut it short.
  const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) return std::nullopt;
  std::optional<std::string> content;
  struct stat status {};
  if (::fstat(file, &status) == 0 && S_ISREG(status.st_mode)) {
    content.emplace();
    content->reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 14];
    for (;;) {
      const ssize_t got = ::read(file, buffer, sizeof buffer);
      if (got > 0) {
        content->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0) {
        break;
      } else if (errno != EINTR) {
        content.reset();
        break;
      }
    }
  }
  ::close(file);
  return content;
}

std::string readFile(const std::filesystem::path& path) {
  auto content = tryReadFile(path);
  if (!content) fail(fmt::format("cannot read {}", path.string()));
  return std::move(*content);
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
  std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be made.
  std::filesystem::create_directories(path.parent_path(), ignored);

  std::string draft = path.string() + std::string(kDraftEnding);
  const int file = ::mkstemp(draft.data());
  const bool written =
      file >= 0 && writeAll(file, content) && ::fsync(file) == 0 && ::rename(draft.c_str(), path.c_str()) == 0;
  const int reason = errno;
  if (file >= 0) ::close(file);
  if (written) return;
  if (file >= 0) ::unlink(draft.c_str());
  fail(fmt::format("cannot write {}: {}", path.string(), std::strerror(reason)));
}

void removeDrafts(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path folder = path.parent_path().empty() ? "." : path.parent_path();
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    std::error_code ignored;
    if (isDraftOf(entry->path(), path) && entry->is_regular_file(ignored)) {
      std::filesystem::remove(entry->path(), ignored);
    }
  }
}

TemporaryFolder::TemporaryFolder() {
  std::string name = (std::filesystem::temp_directory_path() / "pelundo-XXXXXX").string();
  if (::mkdtemp(name.data()) == nullptr) fail(fmt::format("cannot make {}: {}", name, std::strerror(errno)));
  path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace pelundo
