#pragma once

#include <string_view>

namespace pelundo {

class View;
struct Goods;

/// Writes the time that the goods has left into the label at `path` of `box`, again each second for as long as the box
/// lasts, and hides the label, and the clock at `clockPath` when one is given, while the goods does not or no longer
/// expires. True when it shows.
bool showExpiry(View& box, std::string_view path, const Goods& goods, std::string_view clockPath = {});

}  // namespace pelundo
