/*
 * Cuts one comma-separated text into the raid level names and finds a name by index, splitting the
 * text anew each time.
 */
#include "modes/raid/difficulties.h"

#include "config/texts.h"
#include "support/strings.h"
#include "texts/modes/raids.h"

namespace pelundo {

List<std::string> difficultyNames() { return split(Inter(text::RaidDifficulties), ','); }

std::string difficultyName(int index) {
  const List<std::string> names = difficultyNames();
  return index >= 0 && index < names.size() ? names[index] : std::string();
}

}  // namespace pelundo
