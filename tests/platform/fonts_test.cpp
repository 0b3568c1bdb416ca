// Every script that the game is translated into draws from the fonts that the game installs and names.

#include <gtest/gtest.h>
#include <pango/pangocairo.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "platform/fonts.h"
#include "platform/text.h"

namespace pelundo {
namespace {

/// A glyph that comes from any other font of this machine would be missing on a player's.
const std::set<std::string> kOwnFamilies = {"Play", "WenQuanYi Micro Hei"};

std::string utf8(char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  return text;
}

std::string range(char32_t first, char32_t last) {
  std::string text;
  for (char32_t c = first; c <= last; ++c) text += utf8(c);
  return text;
}

/// Each character that a language's shipped translations use, once, without the line breaks.
std::string charactersOf(const std::string& language) {
  std::ifstream file(std::string(PELUNDO_ASSETS_DIR) + "/tables/font_" + language + "_config.json");
  const auto rows = nlohmann::json::parse(file);
  std::set<std::string> seen;
  std::string characters;
  for (const auto& row : rows) {
    const std::string text = row.at(2).get<std::string>();
    for (std::size_t at = 0; at < text.size();) {
      const auto lead = static_cast<unsigned char>(text[at]);
      const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      std::string character = text.substr(at, length);
      at += length;
      if (character != "\n" && seen.insert(character).second) characters += character;
    }
  }
  return characters;
}

/// The characters that a font outside the game's own has drawn, by that font.
std::map<std::string, std::string> strangers(const std::string& text) {
  PangoLayout* layout = platform::fonts::layout();
  pango_layout_set_attributes(layout, nullptr);
  pango_layout_set_width(layout, -1);
  pango_layout_set_font_description(layout, platform::fonts::describe(platform::Font::Text, false));
  pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
  std::map<std::string, std::string> found;
  PangoLayoutIter* runs = pango_layout_get_iter(layout);
  do {
    const PangoLayoutRun* run = pango_layout_iter_get_run_readonly(runs);
    if (!run) continue;
    PangoFontDescription* font = pango_font_describe(run->item->analysis.font);
    const std::string family = pango_font_description_get_family(font);
    pango_font_description_free(font);
    if (!kOwnFamilies.contains(family)) {
      found[family] += text.substr(run->item->offset, run->item->length);
    }
  } while (pango_layout_iter_next_run(runs));
  pango_layout_iter_free(runs);
  return found;
}

TEST(Scripts, EveryCharacterOfEachLanguageHasAGlyphInTheGamesOwnFonts) {
  const std::pair<const char*, std::string> samples[] = {
      {"tc", "艦隊戰鬥資源礦產聯盟營地寶藏競技場設置確認關閉購買領取獎勵鑽石雜誌據點護衛艦體驗"},
      // The kana of everyday writing; the few that only old or dialect spelling uses are left out.
      {"jp", range(U'\u3041', U'\u3093') + range(U'\u30A1', U'\u30F6') + "ー艦隊戦闘資源鉱山同盟設定確認購入報酬"},
      // Every syllable that Hangul can write.
      {"kr", range(U'\uAC00', U'\uD7A3')},
  };
  for (const auto& [language, sample] : samples) {
    for (const std::string& text : {sample, charactersOf(language)}) {
      SCOPED_TRACE(language);
      EXPECT_EQ(platform::shapeText(std::vector{platform::TextRun{text}}, {})->missing, "");
      EXPECT_EQ(strangers(text), (std::map<std::string, std::string>{}));
    }
  }
  for (const char* language : {"en", "cn", "ru", "es", "pt", "fr"}) {
    SCOPED_TRACE(language);
    const std::string text = charactersOf(language);
    EXPECT_EQ(platform::shapeText(std::vector{platform::TextRun{text}}, {})->missing, "");
    EXPECT_EQ(strangers(text), (std::map<std::string, std::string>{}));
  }
}

}  // namespace
}  // namespace pelundo
