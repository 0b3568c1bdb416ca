/*
 * Turns layout XML into a tree of elements that know the file and line they came from, and gives
 * the operations for reading and editing their attributes. parseXml lets pugixml parse the text
 * and then copies the result through XmlReader, so nothing in the tree refers to the parser's
 * document. Reading a value through text, required or take marks the attribute, and
 * rejectUnreadAttributes makes a fault of any still unmarked, so it has to run after the reads.
 */
#include "ui/layout/element.h"

#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>

namespace pelundo::layout {
namespace {

/// Far deeper than any layout needs, and shallow enough that reading, building and freeing it stay within the stack.
constexpr int kDeepestNesting = 100;

/// Turns parsed XML into elements that know their line.
class XmlReader {
 public:
  XmlReader(std::string_view xml, const std::string& file) : file_(file) {
    for (size_t at = xml.find('\n'); at != std::string_view::npos; at = xml.find('\n', at + 1)) {
      lineEnds_.push_back(static_cast<ptrdiff_t>(at));
    }
  }

  Source sourceAt(ptrdiff_t offset) const {
    const auto linesBefore = std::lower_bound(lineEnds_.begin(), lineEnds_.end(), offset) - lineEnds_.begin();
    return {file_, static_cast<int>(linesBefore) + 1, {}};
  }

  Element read(const pugi::xml_node& node, int depth = 1) const {
    Element element{node.name(), sourceAt(node.offset_debug()), {}, {}};
    if (depth > kDeepestNesting) {
      throw LayoutError(element.source, fmt::format("elements are nested more than {} deep", kDeepestNesting));
    }
    for (const pugi::xml_attribute& attribute : node.attributes()) {
      if (element.has(attribute.name())) {
        throw LayoutError(element.source, fmt::format("\"{}\" is given twice", attribute.name()));
      }
      element.attributes.push_back({attribute.name(), attribute.value(), element.source});
    }
    for (const pugi::xml_node& child : node.children()) {
      // pugixml drops comments and blank text by default, so what is left here besides elements is
      // real text or CDATA.
      if (child.type() != pugi::node_element) {
        throw LayoutError(element.source, "loose text; wording goes into an attribute such as text=\"...\"");
      }
      element.children.push_back(read(child, depth + 1));
    }
    return element;
  }

 private:
  std::string file_;
  std::vector<ptrdiff_t> lineEnds_;
};

}  // namespace

std::string Source::describe(std::string_view reason) const {
  return fmt::format("{}:{}: {}{}", file, line, reason, within.empty() ? "" : fmt::format(" (inside {})", within));
}

const Attribute* Element::find(std::string_view name) const {
  const auto found = std::ranges::find(attributes, name, &Attribute::name);
  return found == attributes.end() ? nullptr : &*found;
}

std::string Element::text(std::string_view name) const {
  const Attribute* attribute = find(name);
  if (!attribute) return {};
  // The mark is mutable, so even a const element remembers the read. Testing with has or find does
  // not set it.
  attribute->wasRead = true;
  return attribute->value;
}

std::string Element::required(std::string_view name) const {
  if (!has(name)) throw LayoutError(source, fmt::format("<{}> needs \"{}\"", tag, name));
  return text(name);
}

std::string Element::take(std::string_view name) {
  std::string value = text(name);
  std::erase_if(attributes, [&](const Attribute& attribute) { return attribute.name == name; });
  return value;
}

void Element::set(Attribute attribute) {
  // Removing the old one first keeps names unique; the new one goes to the end. The parameter is a
  // copy, so it outlives the removal even when it was taken from this element.
  take(attribute.name);
  attributes.push_back(std::move(attribute));
}

void Element::rejectUnreadAttributes() const {
  for (const Attribute& attribute : attributes) {
    if (!attribute.wasRead) {
      throw LayoutError(attribute.source, fmt::format("unknown attribute \"{}\" on <{}>", attribute.name, tag));
    }
  }
}

Element parseXml(std::string_view xml, const std::string& file) {
  const XmlReader reader(xml, file);
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw LayoutError(reader.sourceAt(parsed.offset), parsed.description());
  // An empty document has already failed above, since pugixml reports a missing root element as an
  // error.
  const pugi::xml_node root = document.document_element();
  if (const pugi::xml_node second = root.next_sibling()) {
    throw LayoutError(reader.sourceAt(second.offset_debug()), "a file has one root; wrap several in <Layouts>");
  }
  return reader.read(root);
}

std::vector<std::string> words(std::string_view text, char separator) {
  std::vector<std::string> found;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find(separator));
    if (const size_t first = piece.find_first_not_of(' '); first != std::string_view::npos) {
      found.emplace_back(piece.substr(first, piece.find_last_not_of(' ') - first + 1));
    }
    // The last piece has no separator after it, so its size plus one exceeds what is left; the
    // minimum then empties the text and ends the loop.
    text.remove_prefix(std::min(text.size(), piece.size() + 1));
  }
  return found;
}

}  // namespace pelundo::layout
