/*
 * Stores what layout files declare and looks it up by name. add parses a file, and declare sorts
 * each element by its tag into one of five maps, unrolling a Repeat around it through roundsOf,
 * which the expander also uses for repeats inside templates. An entry keeps its element as
 * written, together with the variables in force there, so a template's body is resolved only when
 * it is expanded.
 */
#include "ui/layout/library.h"

#include <fmt/format.h>

#include "support/numbers.h"

namespace pelundo::layout {
namespace {

// At the end of a template's name, this makes it a family that answers to longer names with the
// same beginning.
constexpr char kFamilyMark = '*';

std::string styleKey(std::string_view tag, std::string_view name) { return fmt::format("{} of <{}>", name, tag); }

/// The rows of in="a b c", of in="1 red, 2 blue", or of in="1..7".
std::vector<std::vector<std::string>> rowsOf(const std::string& list, size_t width, const Source& source) {
  std::vector<std::vector<std::string>> rows;
  if (width > 1) {
    // A '|' in a row separates its values instead of spaces, so that they can contain spaces:
    // "dark red|1, blue|2" gives the rows (dark red, 1) and (blue, 2).
    for (const std::string& row : words(list, ',')) rows.push_back(words(row, row.find('|') == row.npos ? ' ' : '|'));
    return rows;
  }
  for (const std::string& word : words(list)) {
    const size_t dots = word.find("..");
    if (dots == std::string::npos) {
      rows.push_back({word});
      continue;
    }
    const auto first = tryParse<int>(word.substr(0, dots));
    const auto last = tryParse<int>(word.substr(dots + 2));
    if (!first || !last) throw LayoutError(source, fmt::format("\"{}\" is not a range such as 1..7", word));
    // Both ends are included; a range such as 1..0 gives no rows, so the Repeat writes nothing for
    // it.
    for (int number = *first; number <= *last; ++number) {
      rows.push_back({std::to_string(number)});
    }
  }
  return rows;
}

}  // namespace

std::vector<Variables> roundsOf(const Element& repeat, const Variables& outer) {
  const std::vector<std::string> names = words(repeat.required("var"));
  const std::string list = substitute(repeat.required("in"), outer, repeat.source);
  repeat.rejectUnreadAttributes();
  std::vector<Variables> rounds;
  for (const std::vector<std::string>& row : rowsOf(list, names.size(), repeat.source)) {
    if (row.size() != names.size()) throw LayoutError(repeat.source, "each row of \"in\" needs one value per \"var\"");
    Variables& round = rounds.emplace_back(outer);
    // Counts from 0. It is set before the columns, so a var named "index" replaces it.
    round["index"] = std::to_string(rounds.size() - 1);
    for (size_t column = 0; column < names.size(); ++column) round[names[column]] = row[column];
  }
  return rounds;
}

void Library::add(std::string_view xml, const std::string& file) {
  const Element root = parseXml(xml, file);
  if (root.tag != "Layouts") return declare(root, {});
  root.rejectUnreadAttributes();
  for (const Element& child : root.children) declare(child, {});
}

void Library::declare(const Element& element, const Variables& variables) {
  if (element.tag == "Repeat") {
    for (const Variables& round : roundsOf(element, variables)) {
      for (const Element& child : element.children) declare(child, round);
    }
    return;
  }
  // Only the name is resolved now, since it is the key: under var="n" in="1..2", name="Door$n"
  // declares Door1 and Door2.
  std::string name = substitute(element.required("name"), variables, element.source);
  if (element.tag == "Style") name = styleKey(element.required("for"), name);
  Entries& entries = element.tag == "Define"    ? components_
                     : element.tag == "Style"   ? styles_
                     : element.tag == "Color"   ? colors_
                     : element.tag == "Measure" ? measures_
                                                : templates_;
  if (name.ends_with(kFamilyMark)) element.required("examples");
  const auto [entry, isNew] = entries.try_emplace(name, Template{element, variables});
  if (!isNew) {
    const Source& first = entry->second.element.source;
    throw LayoutError(element.source, fmt::format("\"{}\" is already declared at {}:{}", name, first.file, first.line));
  }
}

const Library::Entries::value_type* Library::entryFor(std::string_view name) const {
  if (const auto exact = templates_.find(name); exact != templates_.end()) return &*exact;
  // Tries ever shorter beginnings, so the longest family wins: DoorRed asks for DoorRe* first and
  // reaches Door* at length 4. The full length is not tried, so Door itself does not match Door*.
  for (size_t length = name.size(); length-- > 1;) {
    const auto family = templates_.find(std::string(name.substr(0, length)) + kFamilyMark);
    if (family != templates_.end()) return &*family;
  }
  return nullptr;
}

std::optional<Library::Template> Library::findTemplate(std::string_view name) const {
  const Entries::value_type* entry = entryFor(name);
  if (!entry) return std::nullopt;
  // A copy, so the changes below leave the library as it was.
  Template found = entry->second;
  if (entry->first.ends_with(kFamilyMark)) {
    // The key Door* has 5 characters, so DoorRed is cut at 4 and the member is Red.
    found.variables["member"] = name.substr(entry->first.size() - 1);
    found.element.take("examples");
  }
  found.element.set({"name", std::string(name), found.element.source});
  return found;
}

std::vector<std::string> Library::templateNames() const {
  std::vector<std::string> names;
  for (const auto& [name, entry] : templates_) {
    if (!name.ends_with(kFamilyMark)) {
      names.push_back(name);
      continue;
    }
    // A family cannot list its own members, so its examples stand in for them: Door* with
    // examples="Red Blue" gives DoorRed and DoorBlue.
    for (const std::string& member : words(entry.element.text("examples"))) {
      names.push_back(name.substr(0, name.size() - 1) + member);
    }
  }
  return names;
}

const Element* Library::component(std::string_view tag) const {
  const auto found = components_.find(tag);
  return found == components_.end() ? nullptr : &found->second.element;
}

const Element* Library::style(std::string_view tag, std::string_view name) const {
  const auto found = styles_.find(styleKey(tag, name));
  return found == styles_.end() ? nullptr : &found->second.element;
}

std::string Library::color(const std::string& word) const {
  const auto found = colors_.find(word);
  // A word that is not declared comes back unchanged, so literal values pass through. A declared
  // value is not looked up again, and a missing one is a fault only here, not when it is declared.
  return found == colors_.end() ? word : found->second.element.required("value");
}

std::string Library::measure(const std::string& word) const {
  const auto found = measures_.find(word);
  return found == measures_.end() ? word : found->second.element.required("value");
}

}  // namespace pelundo::layout
