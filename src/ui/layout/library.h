#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/layout/element.h"
#include "ui/layout/variables.h"

namespace pelundo::layout {

/// Everything that the layout files declare, by name: templates, components, and the theme's colours, measures and
/// styles. Files may be added in any order; nothing is resolved until a template is expanded.
class Library {
 public:
  /// A template as written, with the values of the repeats that it stands in.
  struct Template {
    Element element;
    Variables variables;
  };

  void add(std::string_view xml, const std::string& file);

  /// The template of that name, or else the member of a family "Prefix*".
  std::optional<Template> findTemplate(std::string_view name) const;
  bool hasTemplate(std::string_view name) const { return entryFor(name) != nullptr; }
  /// Every template; a family is stood for by its examples.
  std::vector<std::string> templateNames() const;

  const Element* component(std::string_view tag) const;
  const Element* style(std::string_view tag, std::string_view name) const;
  /// What the theme calls `word`, or the word itself.
  std::string color(const std::string& word) const;
  std::string measure(const std::string& word) const;

 private:
  using Entries = std::map<std::string, Template, std::less<>>;

  void declare(const Element& element, const Variables& variables);
  const Entries::value_type* entryFor(std::string_view name) const;

  Entries templates_;
  Entries components_;
  Entries styles_;
  Entries colors_;
  Entries measures_;
};

/// The variables of each round of a <Repeat>.
std::vector<Variables> roundsOf(const Element& repeat, const Variables& outer);

}  // namespace pelundo::layout
