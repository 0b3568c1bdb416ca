#pragma once

#include <string_view>

namespace pelundo {

class View;

namespace IncClass {

/// A battle's result on its stamp (a `ResultStamp` of the layouts): the picture "WIN", or the loss's picture, with the
/// wording of the one shown over it, in the player's language.
void showResultStamp(View& view, std::string_view path, bool isWin, std::string_view lossPicture = "LOSS");

}  // namespace IncClass
}  // namespace pelundo
