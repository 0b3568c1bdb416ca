#pragma once

#include <string_view>

namespace pelundo {

/// A class's name without its namespaces. Windows and rows are named like their templates, so it is said only once.
template <class T>
constexpr std::string_view className() {
  std::string_view name = __PRETTY_FUNCTION__;
  name.remove_prefix(name.find("T = ") + 4);
  name = name.substr(0, name.find_first_of(";]"));
  return name.substr(name.rfind(':') + 1);
}

}  // namespace pelundo
