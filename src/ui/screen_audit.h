#pragma once

#include <string>
#include <vector>

#include "support/geometry.h"

namespace pelundo {

class Label;
class Stage;

/// Whether the text on the pannable ground of a scene (the base, the map) must be free of the widgets of other windows,
/// such as the HUD's. The player moves the ground beneath the HUD at will, so only a view that always opens the same
/// way, such as the base's first, can promise it.
enum class Ground : bool { MayPassBeneath, MustBeReadable };

/// What looks broken on screen, one line for each finding: text that is cut, spills out of its box, overlaps other
/// text or a picture or control of its window that it was not laid on, still holds a "{0}" or shrank to fit below the
/// size that reads well; a control or text off the screen outside a scroll view; a missing picture or glyph; a title or
/// heading that a plate or bar drawn after it hides; where asked, text on the ground that an opaque widget of another
/// window hides.
/// What lies behind a modal backdrop, is scrolled out of view or is fading does not count.
std::vector<std::string> auditScreen(Stage& stage, Ground ground = Ground::MayPassBeneath);

/// Where each line of the label's text has its ink, in the node's space: the line's height without the blank above and
/// below that few letters reach.
std::vector<Rect> inkLines(const Label& label);

}  // namespace pelundo
