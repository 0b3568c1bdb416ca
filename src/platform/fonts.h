#pragma once

#include <pango/pangocairo.h>

#include "platform/text.h"

namespace pelundo::platform::fonts {

/// Everything is shaped once at this size, unhinted, and scaled from there.
inline constexpr float kShapingSize = 64;

/// The one layout, used over and over.
PangoLayout* layout();
const PangoFontDescription* describe(Font font, bool bold);

GlyphId glyphId(PangoFont* font, PangoGlyph glyph, bool italic);

/// How much wider than its advance, in Pango units at the shaping size, an upright glyph must stand so as not to touch
/// the next: nothing, unless its drawing runs past its advance by more than an eighth of the size, as the bold face's
/// hard sign does; then it stands out as far from its drawing on the right as on the left.
int missingAdvance(PangoFont* font, PangoGlyph glyph, int advance);

}  // namespace pelundo::platform::fonts
