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

}  // namespace pelundo::platform::fonts
