#include <algorithm>
#include <cstdlib>
#include <ranges>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/fonts.h"
#include "platform/text.h"
#include "support/numbers.h"
#include "support/strings.h"

namespace pelundo::platform {
namespace {

// Heights in units of the font size. The baseline puts capitals in the middle of the line.
constexpr float kBaseline = 0.93F;
constexpr float kUnderlineDepth = 0.1F;
constexpr float kStrikeHeight = 0.3F;
constexpr float kRuleThickness = 0.06F;

/// Lets a text fit the very width that it was measured at.
constexpr float kWidthTolerance = 0.05F;
constexpr std::size_t kCacheGeneration = 4096;

/// Byte for byte, so that carets still count in the caller's text.
std::string printable(std::string text) {
  const char* bad = text.data();
  while (!g_utf8_validate(bad, text.data() + text.size() - bad, &bad)) text[bad - text.data()] = '?';
  const auto isControl = [](unsigned char c) { return (c < ' ' && c != '\n' && c != '\r') || c == 0x7F; };
  std::ranges::replace_if(text, isControl, ' ');
  return text;
}

void addAttribute(PangoAttrList* list, PangoAttribute* attribute, int firstByte, int endByte) {
  attribute->start_index = firstByte;
  attribute->end_index = endByte;
  pango_attr_list_insert(list, attribute);
}

/// Sets one text: the library shapes and breaks it, and we place the lines, so that they are evenly spaced.
class Shaper {
 public:
  Shaper(std::span<const TextRun> runs, const TextStyle& style) : runs_(runs), style_(style) {
    if (!(style_.size > 0)) style_.size = 1;
    unit_ = style_.size / (fonts::kShapingSize * PANGO_SCALE);
    iconsOnly_ = !runs.empty() && std::ranges::all_of(runs, [](const TextRun& run) { return run.font == Font::Icon; });
    out_.fontSize = style_.size;
    out_.lineHeight = style_.size * (iconsOnly_ ? 1 : kLineHeightRatio);
    for (const TextRun& run : runs) {
      text_ += printable(run.text);
      runEnds_.push_back(static_cast<int>(text_.size()));
      out_.runColors.push_back(run.color);
    }
  }

  ShapedText shape() && {
    readLines(prepareLayout());
    // The glyphs whose advance is mended take room that the library did not know of: where a wrapped text holds any,
    // it is set again on lines that much narrower.
    if (const int missing = missingAdvance_; missing > 0 && wraps()) {
      out_.lines.clear();
      out_.glyphs.clear();
      out_.missing.clear();
      out_.cut = false;
      unknownGlyphs_.clear();
      readLines(prepareLayout(missing));
    }
    findUnknownIcons();
    for (const std::size_t index : unknownGlyphs_) out_.glyphs[index].id = glyphOf("?", false).id;
    if (style_.maxLines == 1 && overflows(out_.lines.back().width)) out_.cut = true;
    if (out_.cut) endWithEllipsis();
    alignLines();
    addRules();
    return std::move(out_);
  }

 private:
  bool overflows(float width) const {
    return style_.wrapWidth > 0 && !iconsOnly_ && width > style_.wrapWidth + kWidthTolerance;
  }

  /// Whether the text goes onto lines of the wrapping width; a single line is cut at any letter instead.
  bool wraps() const { return style_.wrapWidth > 0 && style_.maxLines != 1 && !iconsOnly_; }

  /// `narrower`, in the library's units, is taken off the width of the lines.
  PangoLayout* prepareLayout(int narrower = 0) {
    PangoLayout* layout = layOut(narrower);
    // The word joiners of Chinese keep each listed word on one line unless that costs the text a line, as "达到该" and
    // "等级。" did below "你还没有": then a line may end within a word, as Chinese lines may, and the joiners are laid
    // out as spaces of no width, which allow a break and keep every byte in its place.
    if (wraps() && !std::exchange(joinersWeighed_, true) && text_.find(kWordJoiner) != std::string::npos) {
      const int joined = pango_layout_get_line_count(layout);
      loosened_ = replaceAll(text_, kWordJoiner, kZeroWidthSpace);
      layout = layOut(narrower);
      if (pango_layout_get_line_count(layout) >= joined) {
        loosened_.clear();
        layout = layOut(narrower);
      }
    }
    // A short preposition or article goes down with the word after it unless that costs the text a line, as
    // "quando os perdem" did, which left "dia." alone below "salários maiores por". The first layout keeps none of
    // them; where keeping all costs a line, they go down apart from the last on, till it costs none.
    if (!std::exchange(shortWordsWeighed_, true) && !shortWordPlaces_.empty()) {
      const int without = pango_layout_get_line_count(layout);
      layout = layOut(narrower);
      for (auto place = shortWordPlaces_.rbegin();
           place != shortWordPlaces_.rend() && pango_layout_get_line_count(layout) > without; ++place) {
        droppedShortWords_.push_back(*place);
        layout = layOut(narrower);
      }
    }
    // The last two letters of a katakana or Hangul word wider than its line go down together, unless that costs the
    // text a line: then the last letter begins a line with the words after it, as "スターゲー" and "ト輸送隊" do, where
    // "スター", "ゲート" and "輸送隊" took three.
    if (!std::exchange(tailsWeighed_, true)) {
      int lines = pango_layout_get_line_count(layout);
      bool isLaidOut = true;
      for (const int tail : tails_) {
        droppedTails_.push_back(tail);
        layout = layOut(narrower);
        const int without = pango_layout_get_line_count(layout);
        isLaidOut = without < lines;
        if (isLaidOut) {
          lines = without;
        } else {
          droppedTails_.pop_back();
        }
      }
      if (!isLaidOut) layout = layOut(narrower);
    }
    // A particle that still stands alone on a line, where the word before it ended the line above, is set again to
    // go down with the word after it: "ここ", "を" and "タップして" become "ここ" and "をタップ".
    if (wraps() && leadingParticles_.empty() && isJapanese()) {
      leadingParticles_ = loneParticles(layout);
      if (!leadingParticles_.empty()) return prepareLayout(narrower);
    }
    // A paragraph whose last line holds one word alone, such as "elas." below "portais estelares entre", or a place's
    // "(45,60)" below "Cinturão de Brasa", is set again with its last two words kept together.
    if (wraps() && !lastWordsKept_ && endsWithLoneWord(layout)) {
      lastWordsKept_ = true;
      return prepareLayout(narrower);
    }
    return layout;
  }

  /// Whether the text is written with blanks between its words: no letter of Chinese or Japanese, whose own rules end
  /// their paragraphs. Hangul is written with blanks, as the alphabets are, and «있습니다.» alone on a line reads as a
  /// stray there too.
  static bool isSpaced(std::string_view text) {
    constexpr gunichar kFirstUnspacedScript = 0x2E80;  // CJK radicals, kana and ideographs come after
    for (const char* at = text.data(); at < text.data() + text.size(); at = g_utf8_next_char(at)) {
      const gunichar letter = g_utf8_get_char(at);
      if (letter >= kFirstUnspacedScript && g_unichar_get_script(letter) != G_UNICODE_SCRIPT_HANGUL) return false;
    }
    return true;
  }

  /// Whether a paragraph of `layout` that takes more than a line ends with a line of one word.
  bool endsWithLoneWord(PangoLayout* layout) const {
    for (const GSList* each = pango_layout_get_lines_readonly(layout); each; each = each->next) {
      const auto& line = *static_cast<const PangoLayoutLine*>(each->data);
      const bool endsParagraph =
          !each->next || static_cast<const PangoLayoutLine*>(each->next->data)->is_paragraph_start;
      if (line.is_paragraph_start || !endsParagraph) continue;
      std::string_view words(text_.data() + line.start_index, static_cast<std::size_t>(line.length));
      while (!words.empty() && g_ascii_isspace(words.back())) words.remove_suffix(1);
      // "24 horas." and "10 %." are two words, held together by their no-break space.
      bool oneWord = true;
      for (const char* at = words.data(); at < words.data() + words.size(); at = g_utf8_next_char(at)) {
        oneWord = oneWord && !g_unichar_isspace(g_utf8_get_char(at));
      }
      if (!words.empty() && oneWord && isSpaced(words)) return true;
    }
    return false;
  }

  PangoLayout* layOut(int narrower) {
    PangoAttrList* attributes = pango_attr_list_new();
    pango_attr_list_insert(attributes, pango_attr_insert_hyphens_new(FALSE));
    int first = 0;
    for (std::size_t i = 0; i < runs_.size(); first = runEnds_[i++]) {
      const TextRun& run = runs_[i];
      addAttribute(attributes, pango_attr_font_desc_new(fonts::describe(run.font, run.bold)), first, runEnds_[i]);
      // An icon is a ligature and must not be broken; in text, ligatures would hide caret places.
      addAttribute(attributes,
                   run.font == Font::Icon ? pango_attr_allow_breaks_new(FALSE) : pango_attr_font_features_new("liga 0"),
                   first, runEnds_[i]);
    }
    PangoLayout* layout = fonts::layout();
    const std::string& laidOut = loosened_.empty() ? text_ : loosened_;
    pango_layout_set_text(layout, laidOut.data(), static_cast<int>(laidOut.size()));
    pango_layout_set_attributes(layout, attributes);
    pango_layout_set_width(layout, -1);
    if (wraps()) {
      const int width = toInt((style_.wrapWidth + kWidthTolerance) / unit_) - narrower;
      keepWordsWhole(layout, attributes, width);
      pango_layout_set_width(layout, width);
    }
    pango_attr_list_unref(attributes);
    return layout;
  }

  /// Where a line of `layout` holds only a particle of one kana, with a word after it on the next.
  std::vector<int> loneParticles(PangoLayout* layout) const {
    std::vector<int> lone;
    const GSList* each = pango_layout_get_lines_readonly(layout);
    for (bool isFirst = true; each && each->next; each = each->next, isFirst = false) {
      const auto& line = *static_cast<const PangoLayoutLine*>(each->data);
      const auto& next = *static_cast<const PangoLayoutLine*>(each->next->data);
      const char* const particle = text_.data() + line.start_index;
      const char* const after = g_utf8_next_char(particle);
      if (!isFirst && !next.is_paragraph_start && after - particle == line.length &&
          after == text_.data() + next.start_index && isParticle(g_utf8_get_char(particle)) && isWordLetter(after)) {
        lone.push_back(line.start_index);
      }
    }
    return lone;
  }

  /// Korean breaks lines between words, where Chinese and Japanese break between any two characters: a word of
  /// Hangul is kept on one line, unless it is wider than the line by itself. So is a Japanese word of katakana, such as
  /// a loan word, and no line begins with a small kana or a long-vowel mark, which belong to the letter before them.
  /// What is kept together takes the brackets and stops that cling to it, so that it never has to be broken from them.
  /// `layout` is not wrapped yet.
  void keepWordsWhole(PangoLayout* layout, PangoAttrList* attributes, int width) {
    const char* const begin = text_.data();
    const char* const end = begin + text_.size();
    // Where a line may begin, before any of the words below is kept together: not before a closing bracket, a stop,
    // a small kana or a long-vowel mark, nor after an opening bracket, nor between the "Lv." of a level and its figure.
    // Read only for a text that keeps a word, since it lays the text out.
    std::vector<bool> mayBegin;
    const auto readBreaks = [&] {
      if (!mayBegin.empty()) return;
      mayBegin.assign(text_.size() + 1, true);
      int characters = 0;
      const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &characters);
      int character = 0;
      for (const char* at = begin; at < end && character < characters; at = g_utf8_next_char(at), ++character) {
        mayBegin[at - begin] =
            at == begin || (breaks[character].is_line_break && !isSmallKanaOrLongVowel(g_utf8_get_char(at)) &&
                            !isAbbreviatedFigure(at, begin));
      }
    };
    const auto xOf = [&](const char* at) {
      PangoRectangle place;
      pango_layout_index_to_pos(layout, static_cast<int>(at - begin), &place);
      return place.x;
    };
    /// The stretch from `first` to `last` with what no line may be broken from.
    struct Stretch {
      const char* first;
      const char* end;
    };
    // A blank or the end of a line clings to nothing.
    const auto isBlank = [](const char* at) { return g_unichar_isspace(g_utf8_get_char(at)); };
    const auto clinging = [&](const char* first, const char* last) {
      readBreaks();
      while (first > begin && !mayBegin[first - begin] && !isBlank(g_utf8_prev_char(first))) {
        first = g_utf8_prev_char(first);
      }
      while (last < end && !mayBegin[last - begin] && !isBlank(last)) last = g_utf8_next_char(last);
      return Stretch{first, last};
    };
    const auto mayBeginAt = [&](const char* at) {
      readBreaks();
      return static_cast<bool>(mayBegin[at - begin]);
    };
    const auto fits = [&](const char* first, const char* last) {
      const Stretch whole = clinging(first, last);
      return std::abs(xOf(whole.end) - xOf(whole.first)) <= width;
    };
    // Where no line may begin, for all that is kept together: the library heeds only one of two stretches that
    // overlap, so they are joined before it sees them. A stretch that would join others into more than a line is
    // left out, so that what was kept first stays whole.
    std::vector<bool> joined;
    const auto keepTogether = [&](const char* first, const char* last) {
      const Stretch whole = clinging(first, last);
      if (joined.empty()) joined.assign(text_.size() + 1, false);
      const char* from = whole.first;
      while (from > begin && joined[from - begin]) from = g_utf8_prev_char(from);
      const char* to = whole.end;
      while (to < end && joined[to - begin]) to = g_utf8_next_char(to);
      if ((from < whole.first || to > whole.end) && std::abs(xOf(to) - xOf(from)) > width) return;
      for (const char* at = whole.first; at < whole.end && g_utf8_next_char(at) < whole.end;) {
        at = g_utf8_next_char(at);
        joined[at - begin] = true;
      }
    };
    // In every language a level's figure goes down with its "Lv.", where the library would break after the stop.
    for (const char* at = begin; at < end; at = g_utf8_next_char(at)) {
      if (isAbbreviatedFigure(at, begin)) keepTogether(at - 1, g_utf8_next_char(at));
    }
    // A short preposition or article goes down with the word after it, where a line ended "Награды за" and the next
    // began "уровень", or ended "Prêmios de". In a chain of them the last is kept first, since the line that cannot
    // hold all of "à la base" ends better with "à" than with "la".
    if (const std::span<const std::u32string_view> shortWords = shortWordsOf(style_.language); !shortWords.empty()) {
      std::vector<Stretch> bound;
      for (const char* at = begin; at < end;) {
        if (isBlank(at)) {
          at = g_utf8_next_char(at);
          continue;
        }
        const char* const first = at;
        std::u32string word;
        for (; at < end && !isBlank(at); at = g_utf8_next_char(at)) {
          const gunichar letter = g_utf8_get_char(at);
          // An opening bracket or quote before it is no part of the word: "(de", "«à".
          if (!word.empty() || g_unichar_isalpha(letter)) word += static_cast<char32_t>(g_unichar_tolower(letter));
        }
        if (std::ranges::find(shortWords, std::u32string_view(word)) == shortWords.end()) continue;
        // Only across blanks within the line, to a word that follows on it.
        const char* next = at;
        while (next < end && isBlank(next) && *next != '\n') next = g_utf8_next_char(next);
        if (next == at || next >= end || isBlank(next)) continue;
        while (next < end && !isBlank(next)) next = g_utf8_next_char(next);
        if (!fits(first, next)) continue;
        const int place = static_cast<int>(first - begin);
        if (!shortWordsWeighed_) {
          shortWordPlaces_.push_back(place);
        } else if (std::ranges::find(droppedShortWords_, place) == droppedShortWords_.end()) {
          bound.push_back({first, next});
        }
      }
      for (const Stretch& each : std::views::reverse(bound)) keepTogether(each.first, each.end);
    }
    for (const char* at = begin; at < end;) {
      if (g_unichar_isspace(g_utf8_get_char(at))) {
        at = g_utf8_next_char(at);
        continue;
      }
      const char* const first = at;
      bool isKorean = false;
      for (; at < end && !g_unichar_isspace(g_utf8_get_char(at)); at = g_utf8_next_char(at)) {
        isKorean = isKorean || isHangul(at);
      }
      if (!isKorean) continue;
      if (fits(first, at)) {
        keepTogether(first, at);
        continue;
      }
      // Wider than the line: its last two syllables go down together with the stops after them, as a katakana word's
      // last two letters do, "삭제할" and "까요?" where "삭제할까" left "요?" alone, unless that costs the text a line.
      const char* tail = at;
      while (tail > first && g_unichar_ispunct(g_utf8_get_char(g_utf8_prev_char(tail)))) tail = g_utf8_prev_char(tail);
      const char* const syllables = tail;
      for (int syllable = 0; syllable < 2 && tail > first && isHangul(g_utf8_prev_char(tail)); ++syllable) {
        tail = g_utf8_prev_char(tail);
      }
      const char* keptFrom = at;
      if (tail > first && g_utf8_next_char(g_utf8_next_char(tail)) == syllables && fits(tail, at)) {
        const int place = static_cast<int>(tail - begin);
        if (!tailsWeighed_) tails_.push_back(place);
        if (std::ranges::find(droppedTails_, place) == droppedTails_.end()) {
          keepTogether(tail, at);
          keptFrom = tail;
        }
      }
      // It begins on a line of its own, as much of it before that tail as fits there kept together, rather than leave
      // a syllable or two of it after the word before.
      const char* most = g_utf8_next_char(first);
      while (most < keptFrom && fits(first, g_utf8_next_char(most))) most = g_utf8_next_char(most);
      if (g_utf8_next_char(first) < most) keepTogether(first, most);
    }
    for (const char* at = begin; at < end;) {
      if (!isKatakana(g_utf8_get_char(at))) {
        const char* const next = g_utf8_next_char(at);
        if (next < end && isSmallKanaOrLongVowel(g_utf8_get_char(next))) keepTogether(at, g_utf8_next_char(next));
        at = next;
        continue;
      }
      const char* const first = at;
      while (at < end && isKatakana(g_utf8_get_char(at))) at = g_utf8_next_char(at);
      if (fits(first, at)) {
        keepTogether(first, at);
        continue;
      }
      // Wider than the line: broken between its letters, but not before a small kana or a long-vowel mark, and its
      // last two letters go down together: "レベル" and "アップ", where "レベルアッ" left "プ" alone.
      for (const char* letter = g_utf8_next_char(first); letter < at; letter = g_utf8_next_char(letter)) {
        if (isSmallKanaOrLongVowel(g_utf8_get_char(letter))) {
          keepTogether(g_utf8_prev_char(letter), g_utf8_next_char(letter));
        }
      }
      if (const char* const last = g_utf8_prev_char(at); last > first && fits(g_utf8_prev_char(last), at)) {
        const int tail = static_cast<int>(g_utf8_prev_char(last) - begin);
        if (!tailsWeighed_) tails_.push_back(tail);
        if (std::ranges::find(droppedTails_, tail) == droppedTails_.end()) keepTogether(g_utf8_prev_char(last), at);
      }
    }
    // In Japanese, a word of kanji, katakana, figures or all of them goes down whole where it fits, with the hiragana
    // after it: its ending and the particles that bind it to the next, as the "です" of "待機中です" and the "します"
    // of "エントリーします".
    const bool japanese = isJapanese();
    // Where a run of kanji below is broken in two, as "救援要請" and "済み" are, or "5隊" and "撃破".
    std::vector<const char*> joints;
    // The polite "お" or "ご" before a word belongs to it, as in "お知らせ", and so do the one or two kana that a
    // verb's stem ends in between two kanji: "受け取る", "引き出す" and "落とし物" are one word each. A figure is a
    // word of its own within it, with its counter: "経験値", "100" of "経験値100を", and "5隊", "撃破" of
    // "5隊撃破する". Where the whole is wider than the line, it breaks between such parts, or else between the word and
    // its ending, each kept whole where it fits: never inside the ending while there is another place to break. An
    // ending of one kana, such as the "み" of "済み", keeps the last kanji of its word rather than begin a line alone;
    // a particle such as "は" does not break a word of kanji for it, but stays with the kanji of a word of katakana and
    // kanji: "ギルド" and "資金に". One that has to begin a line, as the "は" of "アカウントは" at five letters a line,
    // goes down with the word after it rather than stand alone. An ending that no line may begin with, as the "って" of
    // "漂って", keeps the last kanji too, which is then not kept with the rest of the word as well, since the two
    // together may be wider than the line.
    const char* leading = nullptr;
    for (const char* at = begin; japanese && at < end;) {
      if (!isWordLetter(at)) {
        at = g_utf8_next_char(at);
        continue;
      }
      const char* const start = at;
      const char* first = at;
      if (first > begin && isPolitePrefix(g_utf8_get_char(g_utf8_prev_char(first)))) first = g_utf8_prev_char(first);
      const char* leadingParticle = leading && g_utf8_next_char(leading) == first ? leading : nullptr;
      if (first > begin &&
          std::ranges::binary_search(leadingParticles_, static_cast<int>(g_utf8_prev_char(first) - begin))) {
        leadingParticle = g_utf8_prev_char(first);
      }
      if (leadingParticle) first = leadingParticle;
      leading = nullptr;
      std::vector<const char*> parts{first};
      for (;;) {
        while (at < end && isWordLetter(at)) {
          if (!isDigit(g_utf8_get_char(at))) {
            at = g_utf8_next_char(at);
            continue;
          }
          // A figure within a word begins a part of its own, with the "第" before it; its counter ends the part.
          const char* const figure = at > first ? std::max(first, numberPrefixOf(at)) : first;
          if (figure > parts.back()) parts.push_back(figure);
          const char* const counter = afterFigure(at, end);
          at = afterCounter(counter, end);
          if (at > counter && at < end && isWordLetter(at)) {
            parts.push_back(at);
            if (isKanji(g_utf8_get_char(at)) && isKanji(g_utf8_get_char(g_utf8_prev_char(at)))) joints.push_back(at);
          }
        }
        if (at >= end || !isKanji(g_utf8_get_char(g_utf8_prev_char(at)))) break;
        const char* const stem = afterStem(at, end);
        if (!stem) break;
        parts.push_back(at = stem);
      }
      const char* const word = at;
      parts.push_back(word);
      while (at < end && isHiragana(g_utf8_get_char(at))) at = g_utf8_next_char(at);
      const char* const last = at > word ? g_utf8_prev_char(at) : at;
      if (at > word && at < end && isKanji(g_utf8_get_char(at)) && isPolitePrefix(g_utf8_get_char(last))) at = last;
      // A word of one part without kana is kept by its katakana above and its kanji below, but for a figure's.
      bool hasFigure = false;
      for (const char* letter = start; letter < word; letter = g_utf8_next_char(letter)) {
        hasFigure = hasFigure || isDigit(g_utf8_get_char(letter));
      }
      if (at == word && parts.size() == 2 && !hasFigure) continue;
      if (fits(first, at)) {
        keepTogether(first, at);
        continue;
      }
      const char* const lastLetter = g_utf8_prev_char(word);
      const bool endingClings = at > word && !mayBeginAt(word);
      const bool isOneKana = at > word && g_utf8_next_char(word) == at;
      // Where the katakana and the kanji of the word's last part meet, as in "ギルド資金".
      const char* meeting = nullptr;
      const char* const lastPartStart = std::max(parts[parts.size() - 2], start);
      for (const char* letter = g_utf8_next_char(lastPartStart); isOneKana && letter < word;
           letter = g_utf8_next_char(letter)) {
        if (isKatakana(g_utf8_get_char(letter)) != isKatakana(g_utf8_get_char(g_utf8_prev_char(letter)))) {
          meeting = letter;
        }
      }
      const bool isParticleEnding = isOneKana && isParticle(g_utf8_get_char(word));
      if (((isOneKana && !isParticleEnding) || endingClings) && isKanji(g_utf8_get_char(lastLetter)) &&
          lastLetter > lastPartStart) {
        parts.insert(parts.end() - 1, lastLetter);
        joints.push_back(lastLetter);
      } else if (meeting) {
        parts.insert(parts.end() - 1, meeting);
      }
      // A figure keeps the particle after it, which ends its phrase, and the kana after the particle go on together:
      // "現在12に" and "あります。", where "に" began the line.
      if (at > word && !isOneKana && isParticle(g_utf8_get_char(word)) && isDigit(g_utf8_get_char(lastLetter))) {
        const char* const phrase = g_utf8_next_char(word);
        if (fits(first, phrase)) {
          keepTogether(first, phrase);
        } else {
          for (std::size_t part = 1; part + 1 < parts.size(); ++part) {
            if (fits(parts[part - 1], parts[part])) keepTogether(parts[part - 1], parts[part]);
          }
          if (fits(parts[parts.size() - 2], phrase)) keepTogether(parts[parts.size() - 2], phrase);
        }
        if (fits(phrase, at)) keepTogether(phrase, at);
        continue;
      }
      // A word of parts breaks between them first, its last part kept with the ending: "受け" and "取ります". But one
      // that particles follow is a name of a thing, and stays whole where it fits: "落とし物" and "として".
      if (at > word && !isOneKana && isParticle(g_utf8_get_char(word)) && fits(first, word)) {
        keepTogether(first, word);
        if (fits(word, at)) keepTogether(word, at);
        continue;
      }
      for (std::size_t part = 1; part + 1 < parts.size(); ++part) {
        if (fits(parts[part - 1], parts[part])) keepTogether(parts[part - 1], parts[part]);
      }
      const char* const lastPart = parts[parts.size() - 2];
      if (lastPart > first && fits(lastPart, at)) {
        keepTogether(lastPart, at);
        continue;
      }
      // Only a word that fits a line of its own pushes its particle onto the next; a longer one keeps it on its tail.
      if (isParticleEnding && at < end && isWordLetter(at) && fits(lastPart, word)) leading = word;
      if (first == leadingParticle && lastPart == first) {
        // The particle that begins the line takes the word with it, and the kana of a kanji's stem: "を奪い" and
        // "ます。", but "をタップ" and "して".
        const bool hasStem = at > word && isKanji(g_utf8_get_char(lastLetter)) && isStemEnding(g_utf8_get_char(word));
        const char* const stem = endingClings ? g_utf8_next_char(start) : hasStem ? g_utf8_next_char(word) : word;
        if (fits(first, stem)) keepTogether(first, stem);
        if (at > stem && fits(stem, at)) keepTogether(stem, at);
        continue;
      }
      if (!endingClings && fits(lastPart, word)) keepTogether(lastPart, word);
      if (at > word && fits(word, at)) keepTogether(word, at);
    }
    // The last line of a paragraph holds more than one kana: "ます" goes down whole, where "す" ended "待っていま".
    // Only where that line has room for the letter before them too: in a box of three letters, "せん。" would fill it
    // and leave the "ま" of "はありません。" alone on the line above.
    for (const char* at = begin; japanese && at < end; at = g_utf8_next_char(at)) {
      const char* const next = g_utf8_next_char(at);
      if (at == begin || !isHiragana(g_utf8_get_char(at)) || !isHiragana(g_utf8_get_char(g_utf8_prev_char(at)))) {
        continue;
      }
      const char* after = next;
      while (after < end && !mayBeginAt(after) && !isBlank(after)) after = g_utf8_next_char(after);
      const char* const pair = g_utf8_prev_char(at);
      const char* const before = pair > begin && pair[-1] != '\n' ? g_utf8_prev_char(pair) : pair;
      if ((after == end || *after == '\n') && fits(before, next)) {
        keepTogether(pair, next);
      }
    }
    // In Chinese, the last line of a paragraph holds two characters or more, with the stops after them: "加入？" goes
    // down whole, where "入？" ended "是否申請加". Only where that line has room for the character before them too, as
    // in Japanese.
    for (const char* at = begin; style_.language == TextLanguage::Chinese && at < end;) {
      const char* paragraphEnd = at;
      while (paragraphEnd < end && *paragraphEnd != '\n') paragraphEnd = g_utf8_next_char(paragraphEnd);
      const char* last = paragraphEnd;
      while (last > at && g_unichar_ispunct(g_utf8_get_char(g_utf8_prev_char(last)))) last = g_utf8_prev_char(last);
      // Two characters back, each step only within the paragraph: a paragraph of one character has no pair.
      const char* pair = last;
      for (int step = 0; step < 2 && pair > at; ++step) pair = g_utf8_prev_char(pair);
      if (pair > at && isKanji(g_utf8_get_char(pair)) && isKanji(g_utf8_get_char(g_utf8_next_char(pair))) &&
          fits(g_utf8_prev_char(pair), paragraphEnd)) {
        keepTogether(pair, paragraphEnd);
      }
      at = paragraphEnd < end ? paragraphEnd + 1 : end;
    }
    // A paragraph's last two words go down together where the last stood alone on a line and the two fit one: in the
    // alphabets and in Hangul a line of one word reads as a stray, a number or a sentence's end cut off from it. A
    // no-break space makes one word of what it joins, "5 días" and "Tâches :", so that no line begins after it.
    const auto isGap = [&](const char* at) { return isBlank(at) && !isNoBreakSpace(g_utf8_get_char(at)); };
    for (const char* at = begin; lastWordsKept_ && at < end;) {
      const char* paragraphEnd = at;
      while (paragraphEnd < end && *paragraphEnd != '\n') paragraphEnd = g_utf8_next_char(paragraphEnd);
      const char* last = paragraphEnd;
      while (last > at && isBlank(g_utf8_prev_char(last))) last = g_utf8_prev_char(last);
      const char* lastWord = last;
      while (lastWord > at && !isGap(g_utf8_prev_char(lastWord))) lastWord = g_utf8_prev_char(lastWord);
      const char* wordBefore = lastWord;
      while (wordBefore > at && isGap(g_utf8_prev_char(wordBefore))) wordBefore = g_utf8_prev_char(wordBefore);
      const char* const gap = wordBefore;
      while (wordBefore > at && !isGap(g_utf8_prev_char(wordBefore))) wordBefore = g_utf8_prev_char(wordBefore);
      if (wordBefore < gap && isSpaced(std::string_view(wordBefore, last)) && fits(wordBefore, last)) {
        keepTogether(wordBefore, last);
      }
      at = paragraphEnd < end ? paragraphEnd + 1 : end;
    }
    // A run of kanji alone is most often one word too, such as the "交換所" of "補給官の交換所", and goes down whole
    // where it fits, so that the line breaks after the kana before it.
    auto joint = joints.begin();
    for (const char* at = begin; japanese && at < end;) {
      if (!isKanji(g_utf8_get_char(at))) {
        at = g_utf8_next_char(at);
        continue;
      }
      const char* first = at;
      while (joint != joints.end() && *joint <= first) ++joint;
      for (at = g_utf8_next_char(at); at < end && isKanji(g_utf8_get_char(at)); at = g_utf8_next_char(at)) {
        if (joint == joints.end() || *joint != at) continue;
        if (fits(first, at)) keepTogether(first, at);
        first = *joint++;
      }
      if (fits(first, at)) keepTogether(first, at);
    }
    if (joined.empty()) return;
    for (const char* at = begin; at < end;) {
      const char* first = at;
      for (at = g_utf8_next_char(at); at < end && joined[at - begin];) at = g_utf8_next_char(at);
      if (g_utf8_next_char(first) < at) {
        addAttribute(attributes, pango_attr_allow_breaks_new(FALSE), static_cast<int>(first - begin),
                     static_cast<int>(at - begin));
      }
    }
    // The layout takes a list that changed only when it is given again.
    pango_layout_set_attributes(layout, nullptr);
    pango_layout_set_attributes(layout, attributes);
  }

  /// The blanks that no line may break at: the no-break space, its narrow and figure forms.
  static bool isNoBreakSpace(gunichar letter) { return letter == 0xA0 || letter == 0x202F || letter == 0x2007; }

  /// Katakana letters, with the long-vowel and iteration marks, in full and half width; not the middle dot, which
  /// stands between words.
  static bool isKatakana(gunichar letter) {
    return (letter >= 0x30A1 && letter <= 0x30FA) || (letter >= 0x30FC && letter <= 0x30FF) ||
           (letter >= 0x31F0 && letter <= 0x31FF) || (letter >= 0xFF66 && letter <= 0xFF9F);
  }

  static bool isHangul(const char* at) { return g_unichar_get_script(g_utf8_get_char(at)) == G_UNICODE_SCRIPT_HANGUL; }

  /// Chinese characters with the iteration mark, as Japanese writes its words of them.
  static bool isKanji(gunichar letter) {
    return (letter >= 0x4E00 && letter <= 0x9FFF) || (letter >= 0x3400 && letter <= 0x4DBF) || letter == 0x3005;
  }

  /// Hiragana, with their iteration marks.
  static bool isHiragana(gunichar letter) {
    return (letter >= 0x3041 && letter <= 0x3096) || letter == 0x309D || letter == 0x309E;
  }

  static bool isPolitePrefix(gunichar letter) { return letter == U'お' || letter == U'ご'; }

  /// A figure that an abbreviation ending in a full stop names, as the "Lv." of "Lv.25" names a level.
  static bool isAbbreviatedFigure(const char* at, const char* begin) {
    return at - begin >= 2 && isDigit(g_utf8_get_char(at)) && at[-1] == '.' && g_ascii_isalpha(at[-2]);
  }

  /// Figures, in full and half width.
  static bool isDigit(gunichar letter) {
    return (letter >= '0' && letter <= '9') || (letter >= 0xFF10 && letter <= 0xFF19);
  }

  /// What a word of Japanese is made of: kanji, katakana and figures.
  static bool isWordLetter(const char* at) {
    const gunichar letter = g_utf8_get_char(at);
    return isKanji(letter) || isKatakana(letter) || isDigit(letter);
  }

  /// The "第" of "第3艦隊", or the "各" of "各1回", that a figure goes down with; else `figure` itself.
  static const char* numberPrefixOf(const char* figure) {
    const char* const before = g_utf8_prev_char(figure);
    static constexpr std::u32string_view kPrefixes = U"第各約";
    return kPrefixes.find(static_cast<char32_t>(g_utf8_get_char(before))) != std::u32string_view::npos ? before
                                                                                                       : figure;
  }

  static bool isOneOf(const char* at, const char* end, std::u32string_view letters) {
    return at < end && letters.find(static_cast<char32_t>(g_utf8_get_char(at))) != std::u32string_view::npos;
  }

  /// Past the figure that begins at `at`, with its separators and the "万" of "100万".
  static const char* afterFigure(const char* at, const char* end) {
    while (at < end && (isDigit(g_utf8_get_char(at)) || isOneOf(at, end, U"万億") ||
                        (isOneOf(at, end, U",.") && at + 1 < end && isDigit(g_utf8_get_char(at + 1))))) {
      at = g_utf8_next_char(at);
    }
    return at;
  }

  /// Past the bound that follows a count, as the "以上" of "12歳以上" or the "未満" of "18歳未満"; `at` where none
  /// does.
  static const char* afterBound(const char* at, const char* end) {
    static constexpr std::u32string_view kBounds[] = {U"以上", U"以下", U"以内", U"未満", U"以降"};
    for (const std::u32string_view bound : kBounds) {
      if (isOneOf(at, end, bound.substr(0, 1)) && isOneOf(g_utf8_next_char(at), end, bound.substr(1))) {
        return g_utf8_next_char(g_utf8_next_char(at));
      }
    }
    return at;
  }

  /// Past the counter that begins at `at`, after a figure, and the bound after it, as in "12歳以上".
  static const char* afterCounter(const char* at, const char* end) { return afterBound(afterCount(at, end), end); }

  /// Past the counter alone: a katakana word ("5ジェム"), or a kanji that counts, with the "目" of an ordinal, the "間"
  /// of a span and the "後" or "前" of a time ("5日目", "3時間後"). A word of two letters that the game writes after a
  /// figure, whose first may count, goes with it whole ("3段階", "5回復"). At `at` itself where no counter follows:
  /// then the figure belongs to the word after it, as in "20000金属", or to its bound, as in "12以上".
  static const char* afterCount(const char* at, const char* end) {
    const auto is = [&](const char* letter, std::u32string_view among) { return isOneOf(letter, end, among); };
    static constexpr std::u32string_view kWords[] = {U"段階", U"文字", U"種類", U"箇所", U"か所",
                                                     U"ヶ所", U"連勝", U"回復", U"名声"};
    for (const std::u32string_view word : kWords) {
      const char* letter = at;
      std::size_t matched = 0;
      for (; matched < word.size() && is(letter, word.substr(matched, 1)); ++matched) letter = g_utf8_next_char(letter);
      if (matched == word.size()) return letter;
    }
    if (is(at, U"つ")) return g_utf8_next_char(at);
    if (at < end && isKatakana(g_utf8_get_char(at))) {
      while (at < end && isKatakana(g_utf8_get_char(at))) at = g_utf8_next_char(at);
      return at;
    }
    if (!is(at, U"隊隻回個枚人名日分秒時週年倍位章桁歳機戦本件発袋種点段台層組体基級周割度席勝敗")) return at;
    at = g_utf8_next_char(at);
    for (int suffix = 0; suffix < 2 && is(at, U"目間後前"); ++suffix) at = g_utf8_next_char(at);
    return at;
  }

  /// The kana of the i and e rows, that the stem of a verb ends in ("受け", "引き"), but for the particles に, で, へ
  /// and て, which stand between two words.
  static bool isStemEnding(gunichar letter) {
    static constexpr std::u32string_view kEndings = U"いきぎしじちぢひびぴみりえけげせぜねべぺめれ";
    return kEndings.find(static_cast<char32_t>(letter)) != std::u32string_view::npos;
  }

  /// Past the one or two kana of a stem that stand at `at`, after a kanji and before another: the "け" of "受け取る",
  /// the "とし" of "落とし物". A kana that is only ever a particle does not begin such a stem. Null where there is
  /// none.
  static const char* afterStem(const char* at, const char* end) {
    static constexpr std::u32string_view kParticlesOnly = U"をはがのへでに";
    const char* letter = at;
    for (int kana = 0; kana < 2 && letter < end; ++kana) {
      const gunichar each = g_utf8_get_char(letter);
      if (!isHiragana(each) ||
          (kana == 0 && kParticlesOnly.find(static_cast<char32_t>(each)) != std::u32string_view::npos)) {
        return nullptr;
      }
      letter = g_utf8_next_char(letter);
      if (isStemEnding(each) && letter < end && isKanji(g_utf8_get_char(letter))) return letter;
    }
    return nullptr;
  }

  /// The particles of one kana that follow a word: "艦隊は", "艦隊を".
  static bool isParticle(gunichar letter) {
    static constexpr std::u32string_view kParticles = U"はがをにでとのへもやか";
    return kParticles.find(static_cast<char32_t>(letter)) != std::u32string_view::npos;
  }

  /// The prepositions and articles of one or two letters that a language keeps with the word after them, in small
  /// letters; none in a language that has no such rule.
  static std::span<const std::u32string_view> shortWordsOf(TextLanguage language) {
    static constexpr std::u32string_view kSpanish[] = {U"a", U"al", U"de", U"el", U"en", U"la", U"lo", U"un"};
    static constexpr std::u32string_view kFrench[] = {U"à", U"au", U"de", U"du", U"en", U"la", U"le", U"un"};
    static constexpr std::u32string_view kPortuguese[] = {U"a",  U"à",  U"ao", U"as", U"da", U"de", U"do",
                                                          U"em", U"na", U"no", U"o",  U"os", U"um"};
    static constexpr std::u32string_view kRussian[] = {U"в", U"во", U"к",  U"ко", U"с",  U"со", U"о", U"об",
                                                       U"у", U"на", U"за", U"по", U"до", U"из", U"от"};
    switch (language) {
      case TextLanguage::Spanish: return kSpanish;
      case TextLanguage::French: return kFrench;
      case TextLanguage::Portuguese: return kPortuguese;
      case TextLanguage::Russian: return kRussian;
      case TextLanguage::Other:
      case TextLanguage::Japanese:
      case TextLanguage::Chinese:
      case TextLanguage::Korean: break;
    }
    return {};
  }

  /// A text of the Japanese language, or one of no known language that holds kana; not Chinese with a name in kana.
  bool isJapanese() const {
    switch (style_.language) {
      case TextLanguage::Japanese: return true;
      case TextLanguage::Chinese:
      case TextLanguage::Korean: return false;
      case TextLanguage::Other:
      case TextLanguage::Spanish:
      case TextLanguage::French:
      case TextLanguage::Portuguese:
      case TextLanguage::Russian: break;
    }
    return hasKana();
  }

  bool hasKana() const {
    for (const char* at = text_.data(); at < text_.data() + text_.size(); at = g_utf8_next_char(at)) {
      const gunichar letter = g_utf8_get_char(at);
      if (isHiragana(letter) || isKatakana(letter)) return true;
    }
    return false;
  }

  static bool isSmallKanaOrLongVowel(gunichar letter) {
    static constexpr std::u32string_view kSmall =
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶㇰㇱㇲㇳㇴㇵㇶㇷㇸㇹㇺㇻㇼㇽㇾㇿーｧｨｩｪｫｯｬｭｮｰ";
    return kSmall.find(static_cast<char32_t>(letter)) != std::u32string_view::npos;
  }

  void readLines(PangoLayout* layout) {
    int characters = 0;
    const PangoLogAttr* breaks = pango_layout_get_log_attrs_readonly(layout, &characters);
    for (const GSList* each = pango_layout_get_lines_readonly(layout); each; each = each->next) {
      if (style_.maxLines > 0 && std::ssize(out_.lines) == style_.maxLines) {
        out_.cut = true;
        return;
      }
      const auto& source = *static_cast<const PangoLayoutLine*>(each->data);
      ShapedText::Line line{.top = static_cast<float>(out_.lines.size()) * (out_.lineHeight + style_.lineGap),
                            .firstByte = source.start_index,
                            .endByte = source.start_index + source.length,
                            .firstGlyph = static_cast<int>(out_.glyphs.size())};
      if (!out_.lines.empty()) {
        const auto character = g_utf8_pointer_to_offset(text_.data(), text_.data() + source.start_index);
        line.splitsWord = character < characters && !breaks[character].is_line_break;
      }
      for (const GSList* item = source.runs; item; item = item->next) {
        readGlyphs(*static_cast<const PangoGlyphItem*>(item->data), line);
      }
      line.endGlyph = static_cast<int>(out_.glyphs.size());
      out_.lines.push_back(line);
    }
  }

  void readGlyphs(const PangoGlyphItem& item, ShapedText::Line& line) {
    for (int i = 0; i < item.glyphs->num_glyphs; ++i) {
      const PangoGlyphInfo& info = item.glyphs->glyphs[i];
      const int byte = item.item->offset + item.glyphs->log_clusters[i];
      const int run = static_cast<int>(std::ranges::upper_bound(runEnds_, byte) - runEnds_.begin());
      const bool isSeparator = g_unichar_isspace(g_utf8_get_char(&text_[byte]));
      if ((info.glyph & PANGO_GLYPH_UNKNOWN_FLAG) && !isSeparator) {
        appendCharacter(out_.missing, info.glyph & ~PANGO_GLYPH_UNKNOWN_FLAG);
        unknownGlyphs_.push_back(out_.glyphs.size());
      }
      const Vec2 pen{line.width, line.top + baseline(runs_[run])};
      const int missing = missingAdvance(item, i);
      missingAdvance_ += missing;
      const float advance = static_cast<float>(info.geometry.width + missing) * unit_;
      out_.glyphs.push_back(
          {isSeparator ? kBlankGlyph : fonts::glyphId(item.item->analysis.font, info.glyph, runs_[run].italic),
           pen + Vec2(info.geometry.x_offset, info.geometry.y_offset) * unit_, advance, byte, run});
      line.width += advance;
    }
  }

  /// What the font's advance of a glyph lacks, in the library's units; none for an icon, a blank or a slanted letter.
  int missingAdvance(const PangoGlyphItem& item, int glyph) const {
    const int byte = item.item->offset + item.glyphs->log_clusters[glyph];
    const TextRun& run = runs_[std::ranges::upper_bound(runEnds_, byte) - runEnds_.begin()];
    if (run.font == Font::Icon || run.italic) return 0;
    const PangoGlyphInfo& info = item.glyphs->glyphs[glyph];
    return fonts::missingAdvance(item.item->analysis.font, info.glyph, info.geometry.width);
  }

  /// An icon stands on its baseline and is as high as the size.
  float baseline(const TextRun& run) const {
    return run.font == Font::Icon ? (out_.lineHeight + style_.size) / 2 : kBaseline * style_.size;
  }

  /// A known name has become one glyph, which has ink.
  void findUnknownIcons() {
    for (int run = 0; run < std::ssize(runs_) && !out_.cut; ++run) {
      if (runs_[run].font != Font::Icon || runs_[run].text.empty()) continue;
      const bool isOneGlyph = std::ranges::count(out_.glyphs, run, &ShapedText::Glyph::run) == 1;
      if (!isOneGlyph || std::ranges::find(out_.glyphs, run, &ShapedText::Glyph::run)->id == kBlankGlyph) {
        out_.missing += runs_[run].text;
      }
    }
  }

  ShapedText::Glyph glyphOf(const char* character, bool bold) const {
    const TextRun run{.text = character, .bold = bold};
    Shaper alone({&run, 1}, {.size = style_.size});
    alone.readLines(alone.prepareLayout());
    return alone.out_.glyphs.at(0);
  }

  void endWithEllipsis() {
    ShapedText::Line& line = out_.lines.back();
    const int run = out_.glyphs.empty() ? 0 : out_.glyphs.back().run;
    ShapedText::Glyph ellipsis = glyphOf("…", runs_[run].bold);

    while (std::ssize(out_.glyphs) > line.firstGlyph &&
           (overflows(line.width + ellipsis.advance) || out_.glyphs.back().id == kBlankGlyph)) {
      line.width -= out_.glyphs.back().advance;
      line.endByte = out_.glyphs.back().byte;
      out_.glyphs.pop_back();
    }
    ellipsis.origin += Vec2(line.width, line.top);
    ellipsis.byte = line.endByte;
    ellipsis.run = std::ssize(out_.glyphs) > line.firstGlyph ? out_.glyphs.back().run : run;
    out_.glyphs.push_back(ellipsis);
    line.width += ellipsis.advance;
    line.endGlyph = static_cast<int>(out_.glyphs.size());
  }

  void alignLines() {
    const float widest = std::ranges::max(out_.lines, {}, &ShapedText::Line::width).width;
    out_.size = {widest, out_.lines.back().top + out_.lineHeight};
    if (style_.align == TextAlign::Left) return;
    for (ShapedText::Line& line : out_.lines) {
      line.left = (widest - line.width) / (style_.align == TextAlign::Center ? 2 : 1);
      for (int i = line.firstGlyph; i < line.endGlyph; ++i) out_.glyphs[i].origin.x += line.left;
    }
  }

  /// One rule for each stretch of a run within a line.
  void addRules() {
    for (const ShapedText::Line& line : out_.lines) {
      for (int first = line.firstGlyph, end = first; first < line.endGlyph; first = end) {
        const ShapedText::Glyph& start = out_.glyphs[first];
        float width = 0;
        while (end < line.endGlyph && out_.glyphs[end].run == start.run) width += out_.glyphs[end++].advance;
        const auto addRule = [&](float height) {
          const Vec2 topLeft{start.origin.x, line.top + (kBaseline - height) * style_.size};
          out_.rules.push_back({topLeft, {width, kRuleThickness * style_.size}, start.run});
        };
        if (runs_[start.run].underline) addRule(-kUnderlineDepth);
        if (runs_[start.run].strike) addRule(kStrikeHeight);
      }
    }
  }

  static constexpr std::string_view kWordJoiner = "\u2060";
  static constexpr std::string_view kZeroWidthSpace = "\u200b";
  static_assert(kWordJoiner.size() == kZeroWidthSpace.size());

  std::span<const TextRun> runs_;
  TextStyle style_;
  /// The caller's units in one unit of the shaping library.
  float unit_ = 0;
  bool iconsOnly_ = false;
  std::string text_;
  std::vector<int> runEnds_;
  std::vector<std::size_t> unknownGlyphs_;
  /// What the mended glyphs that were read added to their advances, in the library's units.
  int missingAdvance_ = 0;
  /// The bytes where a particle that a line held alone begins: each goes down with the word after it.
  std::vector<int> leadingParticles_;
  /// The bytes where the last two letters of each katakana or Hangul word wider than its line begin, as the text was
  /// first laid out, and those of them that go down apart, since keeping them together cost the text a line.
  std::vector<int> tails_;
  std::vector<int> droppedTails_;
  bool tailsWeighed_ = false;
  /// The bytes where each short preposition or article that may go down with the word after it begins, as the text
  /// was first laid out, and those of them that go down apart, since keeping them with their words cost a line.
  std::vector<int> shortWordPlaces_;
  std::vector<int> droppedShortWords_;
  bool shortWordsWeighed_ = false;
  /// Whether each paragraph's last two words are kept together, since a paragraph ended with a line of one word.
  bool lastWordsKept_ = false;
  /// The text with its word joiners as spaces of no width, of the same length, where keeping the words cost a line;
  /// else empty.
  std::string loosened_;
  bool joinersWeighed_ = false;
  ShapedText out_;
};

template <class... Values>
void appendBytes(std::string& key, const Values&... values) {
  (key.append(reinterpret_cast<const char*>(&values), sizeof values), ...);
}

std::string cacheKey(std::span<const TextRun> runs, const TextStyle& style) {
  std::string key;
  appendBytes(key, style.size, style.wrapWidth, style.maxLines, style.align, style.lineGap, style.language);
  for (const TextRun& run : runs) {
    appendBytes(key, run.font, run.bold, run.italic, run.underline, run.strike, run.color.has_value(),
                run.color.value_or(Color{}), run.text.size());
    key += run.text;
  }
  return key;
}

TextLanguage& wordingLanguageHeld() {
  static TextLanguage language = TextLanguage::Other;
  return language;
}

}  // namespace

void setWordingLanguage(TextLanguage language) { wordingLanguageHeld() = language; }
TextLanguage wordingLanguage() { return wordingLanguageHeld(); }

std::shared_ptr<const ShapedText> shapeText(std::span<const TextRun> runs, const TextStyle& style) {
  // Two generations: what goes unused while the newer one fills up is dropped.
  static std::unordered_map<std::string, std::shared_ptr<const ShapedText>> newer, older;

  std::string key = cacheKey(runs, style);
  if (const auto known = newer.find(key); known != newer.end()) return known->second;
  const auto earlier = older.find(key);
  auto shaped = earlier != older.end() ? earlier->second : std::make_shared<ShapedText>(Shaper(runs, style).shape());
  if (newer.size() >= kCacheGeneration) older = std::exchange(newer, {});
  newer.emplace(std::move(key), shaped);
  return shaped;
}

}  // namespace pelundo::platform
