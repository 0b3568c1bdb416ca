/*
 * Finds a state's name by its position in one localized text, where bars separate the names.
 */
#include "campwar/forts/fortress_states.h"

#include "config/texts.h"
#include "support/strings.h"
#include "texts/dispatch/fleet_list.h"

namespace pelundo {

std::optional<std::string> fortressStateName(int state) {
  const auto names = split(Inter(text::FortressStates), '|');
  if (state < 0 || state >= std::ssize(names)) return std::nullopt;
  return names[state];
}

}  // namespace pelundo
