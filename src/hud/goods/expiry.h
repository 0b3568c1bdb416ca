#pragma once

namespace pelundo {

class Label;
struct Goods;

/// Writes the time that the goods has left, once, and hides the label when it does not expire. True when it shows.
bool showExpiry(Label& label, const Goods& goods);

}  // namespace pelundo
