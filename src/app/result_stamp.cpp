/*
 * Sets a stamp's sprite and shows exactly one of its two wordings, which lie by name below `path`.
 */
#include "app/result_stamp.h"

#include "app/view.h"
#include "support/strings.h"

namespace pelundo::IncClass {

void showResultStamp(View& view, std::string_view path, bool isWin, std::string_view lossPicture) {
  view.setSprite(path, isWin ? "WIN" : lossPicture);
  view.setActive(concat(path, "/winLab"), isWin);
  view.setActive(concat(path, "/lossLab"), !isWin);
}

}  // namespace pelundo::IncClass
