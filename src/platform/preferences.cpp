/*
 * Keeps the values in a map and stores them as one flat JSON object. The file is read once, in the
 * constructor; after that the setters touch only the map and mark it as changed, and `save` writes
 * when it finds the mark. An empty path means that nothing is written.
 */
#include "platform/preferences.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "support/fault.h"
#include "support/files.h"
#include "support/log.h"

namespace pelundo::platform {
namespace {

using nlohmann::json;

// One value of another kind, such as 1.5, true or null, condemns the whole file. Comparing with
// the converted int catches integers out of range: 3000000000 would come back as -1294967296.
bool isWellFormed(const json& content) {
  return content.is_object() && std::all_of(content.begin(), content.end(), [](const json& value) {
           return value.is_string() || (value.is_number_integer() && value == value.get<int>());
         });
}

/// Moves `file` to a name that no earlier damaged file has.
bool setAside(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path target = file.string() + ".damaged";
  // Tries ".damaged", then ".damaged2", ".damaged3" and so on. If the check itself fails, `exists`
  // gives false and the loop ends.
  for (int number = 2; std::filesystem::exists(target, error); ++number) {
    target = fmt::format("{}.damaged{}", file.string(), number);
  }
  std::filesystem::rename(file, target, error);
  if (!error) logWarning("The preferences were damaged, and are kept as {}", target.string());
  return !error;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { load(); }

void Preferences::load() {
  removeDrafts(file_);
  std::error_code error;
  if (!std::filesystem::exists(file_, error)) return;
  // With exceptions turned off, a parse failure gives a discarded value, which is no object and so
  // counts as damaged, as does a file that could not be read.
  const json content = json::parse(tryReadFile(file_).value_or(""), nullptr, false);
  if (!isWellFormed(content)) {
    // If the damaged file cannot be moved, dropping the path keeps a later `save` from overwriting
    // it; the store then lives in memory only.
    if (!setAside(file_)) file_.clear();
    return;
  }
  for (const auto& [key, value] : content.items()) {
    values_[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<int>());
  }
}

void Preferences::save() {
  if (!std::exchange(changed_, false) || file_.empty()) return;
  json content = json::object();
  for (const auto& [key, value] : values_) {
    content[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  // Bytes that are not valid UTF-8 are written as the replacement character; by default `dump`
  // would throw on them.
  guard("saving the preferences",
        [&] { writeFileAtomically(file_, content.dump(1, ' ', false, json::error_handler_t::replace)); });
}

std::string Preferences::getString(std::string_view key, std::string_view fallback) const {
  // `std::get_if` gives null both for a null pointer and for the other kind, so a missing key and
  // a mismatched one take the same path to the fallback.
  const auto* text = std::get_if<std::string>(find(key));
  return text ? *text : std::string(fallback);
}

int Preferences::getInt(std::string_view key, int fallback) const {
  const int* number = std::get_if<int>(find(key));
  return number ? *number : fallback;
}

bool Preferences::has(std::string_view key) const { return find(key) != nullptr; }

void Preferences::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Preferences::setInt(std::string_view key, int value) { set(key, value); }

// `|=` keeps a mark set by an earlier change when this key was not there.
void Preferences::remove(std::string_view key) { changed_ |= values_.erase(std::string(key)) > 0; }

void Preferences::clear() {
  changed_ |= !values_.empty();
  values_.clear();
}

const Preferences::Value* Preferences::find(std::string_view key) const {
  const auto entry = values_.find(key);
  return entry == values_.end() ? nullptr : &entry->second;
}

void Preferences::set(std::string_view key, Value value) {
  // Setting an equal value leaves the mark alone and so causes no write. The kind counts too: the
  // integer 1 and the string "1" differ.
  if (const Value* old = find(key); old && *old == value) return;
  values_.insert_or_assign(std::string(key), std::move(value));
  changed_ = true;
}

Preferences& preferences() {
  static Preferences instance;
  return instance;
}

}  // namespace pelundo::platform
