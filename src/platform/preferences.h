#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace pelundo::platform {

/// Strings and integers kept by key from one run to the next. A key holds one value: read as the other kind, it gives
/// the fallback.
class Preferences {
 public:
  /// A store that lives in memory only.
  Preferences() = default;
  /// Reads `file` if it exists. A damaged one is moved aside, and the store starts empty. Drafts that a kill during a
  /// save left beside it are removed.
  explicit Preferences(std::filesystem::path file);

  std::string getString(std::string_view key, std::string_view fallback = {}) const;
  int getInt(std::string_view key, int fallback = 0) const;
  bool has(std::string_view key) const;

  void setString(std::string_view key, std::string_view value);
  void setInt(std::string_view key, int value);
  void remove(std::string_view key);
  void clear();

  /// Replaces the file atomically if anything changed. The main loop does so after every frame.
  void save();

 private:
  using Value = std::variant<int, std::string>;

  void load();
  const Value* find(std::string_view key) const;
  void set(std::string_view key, Value value);

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  bool changed_ = false;
};

/// The player's preferences: in memory until the program assigns a store with a file.
Preferences& preferences();

}  // namespace pelundo::platform
