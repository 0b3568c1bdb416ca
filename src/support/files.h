#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace pelundo {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> tryReadFile(const std::filesystem::path& path);
/// Throws, naming the file, when it cannot be read.
std::string readFile(const std::filesystem::path& path);

/// Makes the folder if need be. Whenever the program is killed, the file is either the old one or the new one.
/// Only the user may read it. Throws when it cannot be written.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);
/// Removes the drafts that a kill during `writeFileAtomically` of this path left beside it. Call it before anybody
/// writes the path.
void removeDrafts(const std::filesystem::path& path);

/// A new folder that is removed, with all it holds, when this object goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace pelundo
