#pragma once

namespace pelundo {

class Label;

/// Whether a line of the label had to begin inside a word, even at the smallest size that its style allows. A label
/// shrinks before it breaks a word of Latin, Greek, Cyrillic or Hangul letters, a Japanese word of katakana, or a
/// figure such as 1,000,000; Chinese, and Japanese in other characters, break anywhere.
bool breaksInsideWord(const Label& label);

}  // namespace pelundo
