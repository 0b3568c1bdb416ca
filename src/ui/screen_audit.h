#pragma once

#include <string>
#include <vector>

namespace pelundo {

class Stage;

/// What looks broken on screen, one line for each finding: text that is cut, spills out of its box, overlaps other text
/// or still holds a "{0}"; a control or text off the screen outside a scroll view; a missing picture or glyph.
/// What lies behind a modal backdrop, is scrolled out of view or is fading does not count.
std::vector<std::string> auditScreen(Stage& stage);

}  // namespace pelundo
