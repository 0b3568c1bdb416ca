#pragma once

#include <string>

namespace pelundo {

/// One attribute line of a piece of equipment, a core device or a material.
struct EquipEff {
  int eff_type = 0;  ///< Names the attribute, so that the lines of two levels can be paired.
  float eff_num = 0;
  std::string eff_name{};
  std::string eff_str{};    ///< The value as it is shown.
  bool eff_is_pre = false;  ///< The value is a stored ratio times 100.
};

}  // namespace pelundo
