#include "engine/draw_list.h"
#include "platform/text.h"
#include "ui/line_breaks.h"
#include "ui/markup.h"
#include "widget_fixture.h"

namespace pelundo {
namespace {

using Labels = WidgetTest;

/// The text with each styled stretch in angle brackets.
std::string spelled(std::string_view markup) {
  const MarkedText marked = parseMarkup(markup);
  std::string text;
  std::size_t done = 0;
  for (const auto& [begin, end, style] : marked.runs) {
    text += fmt::format("{}<{}{}{}{}{}:{}>", marked.plain.substr(done, begin - done),
                        style.rgb ? fmt::format("{:06X}", *style.rgb) : "", style.underline ? "u" : "",
                        style.strike ? "s" : "", style.italic ? "i" : "", style.url,
                        marked.plain.substr(begin, end - begin));
    done = end;
  }
  return text + marked.plain.substr(done);
}

TEST(Markup, TagsStyleTheTextAndAnyOtherBracketPrints) {
  const std::pair<const char*, const char*> cases[] = {
      {"a[FF0000]b[00ff00]c[-]d[-]e", "a<FF0000:b><00FF00:c><FF0000:d>e"},
      {"[-][-]a[FF0000]b", "a<FF0000:b>"},
      {"[u]a[s]b[/u][i]c[/s][/i]d", "<u:a><us:b><si:c>d"},
      {"go [url=1|2,3]here[/url].", "go <1|2,3:here>."},
      {"[Guild] [12345] [GGGGGG] [-12345] [] [/] ]", "[Guild] [12345] [GGGGGG] [-12345] [] [/] ]"},
      {"[[FF0000]TAG[-]]Vega[", "[<FF0000:TAG>]Vega["},
  };
  for (const auto& [markup, expected] : cases) EXPECT_EQ(spelled(markup), expected);
}

TEST(Markup, AnEscapedTextPrintsAsItStandsAndOurTagsAroundItStay) {
  for (const char* typed :
       {"[FF2525]x[-]", "[u]Vega", "Vega[-]", "[url=1|2,3]go[/url]", "[[]", "[[FF0000]T[-]]", "[]"}) {
    EXPECT_EQ(spelled(escapeMarkup(typed)), typed);
    EXPECT_EQ(spelled("[4BE08B]" + escapeMarkup(typed) + "[-]!"), fmt::format("<4BE08B:{}>!", typed));
  }
}

TEST_F(Labels, TextThatIsTooLongShrinksThenWrapsOrIsCut) {
  Label& label = add<Label>({130, 24});
  label.setText("Metal");
  EXPECT_EQ(label.shaped().fontSize, 20);

  label.setText("Command Centre");
  EXPECT_LT(label.shaped().fontSize, 20);
  EXPECT_FALSE(label.shaped().cut);
  EXPECT_LE(label.textSize().x, 130.5F);

  label.setText("Command Centre of the fleet");
  EXPECT_TRUE(label.shaped().cut);
  label.setHeight(48);
  EXPECT_FALSE(label.shaped().cut);
  EXPECT_EQ(label.shaped().lines.size(), 2U);

  label.setStyle({.overflow = Overflow::Ellipsis});
  EXPECT_TRUE(label.shaped().cut);
  EXPECT_EQ(label.shaped().fontSize, 20);
  EXPECT_EQ(label.shaped().lines.size(), 1U);
}

TEST_F(Labels, AWordShrinksRatherThanBreaksAndOnlyAWordTooWideForAnySizeIsBroken) {
  Label& label = add<Label>({100, 48});
  // A label that wraps before it shrinks: two lines of the full size would hold it only as "Récompens" and "es".
  label.setStyle({.wrap = true});
  label.setText("Récompenses");
  EXPECT_LT(label.shaped().fontSize, 20);
  EXPECT_EQ(label.shaped().lines.size(), 1U);
  EXPECT_FALSE(breaksInsideWord(label));
  label.setWidth(60);
  label.setText("Weekly tasks");
  EXPECT_EQ(label.shaped().lines.size(), 2U);
  EXPECT_FALSE(breaksInsideWord(label));

  label.setWidth(40);
  label.setText("Récompenses");
  EXPECT_TRUE(breaksInsideWord(label));
  // Chinese and Japanese break between any two characters.
  label.setText("每日任务的奖励");
  EXPECT_GT(label.shaped().lines.size(), 1U);
  EXPECT_FALSE(breaksInsideWord(label));

  // But for a word of katakana, which shrinks to stay whole, as a Latin one does.
  label.setWidth(120);
  label.setText("ビッグスペンダー");
  EXPECT_LT(label.shaped().fontSize, 20);
  EXPECT_EQ(label.shaped().lines.size(), 1U);
  EXPECT_FALSE(breaksInsideWord(label));
}

TEST_F(Labels, AWordTooWideForAnySizeIsNamedBrokenWhateverItsLettersAndMarks) {
  Label& label = add<Label>({40, 90});
  label.setStyle({.wrap = true});
  // Words with an apostrophe, separators of thousands or an accent written as a mark of its own, words in mark-up,
  // and Korean, which breaks between words, whether in syllables or in letters written alone.
  // and Japanese katakana.
  for (const char* word :
       {"aujourd'hui", "1,000,000", "Re\u0301compenses", "[FF0000]Récompenses[-]", "[u]Récompenses[/u]",
        "보상받기전투보상", "ㅋㅋㅋㅋㅋㅋㅋㅋ", "보상ㅎㅎㅎㅎㅎㅎ", "スーパーチャージャー", "補給ボックス"}) {
    label.setText(word);
    EXPECT_GT(label.shaped().lines.size(), 1U) << word;
    EXPECT_TRUE(breaksInsideWord(label)) << word;
    EXPECT_EQ(label.shaped().fontSize, 13) << word;
  }
  // A line may begin after a space, a hyphen or a new line, anywhere in Chinese and Japanese, and between two words
  // of katakana after the dot that parts them.
  label.setWidth(60);
  for (const char* text :
       {"Weekly tasks", "Tête-à-tête", "Metal\nCrystal", "毎日の任務報酬", "ボス・ラッシュ", "デイリー\nパック"}) {
    label.setText(text);
    EXPECT_GT(label.shaped().lines.size(), 1U) << text;
    EXPECT_FALSE(breaksInsideWord(label)) << text;
  }
}

// Japanese in kanji alone reads as Chinese by its letters: a label sets it by the rules of the language of the
// wordings, and sets it again when that changes.
TEST_F(Labels, ALabelBreaksItsLinesByTheLanguageOfTheWordings) {
  Label& label = add<Label>({92, 48});
  label.setStyle({.wrap = true});
  label.setText("修理班（1時間）");
  const auto lines = [&] {
    std::vector<std::string> each;
    for (const auto& line : label.shaped().lines) {
      each.push_back(label.text().substr(line.firstByte, line.endByte - line.firstByte));
    }
    return each;
  };
  platform::setWordingLanguage(platform::TextLanguage::Japanese);
  EXPECT_THAT(lines(), testing::ElementsAre("修理班", "（1時間）"));
  platform::setWordingLanguage(platform::TextLanguage::Chinese);
  EXPECT_THAT(lines(), testing::ElementsAre("修理班（1", "時間）"));
  platform::setWordingLanguage(platform::TextLanguage::Other);
}

TEST_F(Labels, AGrowingLabelHasItsSizeAtOnceWhileHiddenAndInAClone) {
  Label& label = add<Label>({400, 10});
  label.setActive(false);
  label.setStyle({.overflow = Overflow::GrowHeight});
  label.setText("The fleet has left the base for the north gate");
  const float wide = label.height();
  label.setWidth(120);
  EXPECT_GT(label.height(), wide);

  Label& clone = *label.node().cloneInto(stage.root())->get<Label>();
  clone.setText(7);
  EXPECT_FLOAT_EQ(clone.height(), 24);
  EXPECT_GT(label.height(), wide);
}

TEST_F(Labels, TheLinkUnderThePointerIsFound) {
  Label& label = add<Label>({400, 30}, {50, 100});
  label.setStyle({.align = Align::Right});
  label.setText("[url=first]Orion[/url] is far away from [4BE08B][url=2,3]Vega[/url][-]");
  const Rect box = label.node().toWorld().apply(label.textBox());

  mouse(Phase::Move, {box.min.x + 5, 100});
  EXPECT_EQ(label.linkUnderPointer(), "first");
  EXPECT_EQ(label.linkAt(pixelOf({box.max.x - 5, 100})), "2,3");
  EXPECT_EQ(label.linkAt(pixelOf(box.centre())), "");
  EXPECT_EQ(label.linkAt(pixelOf({box.max.x - 5, 0})), "");
}

TEST_F(Labels, BrokenTextAndTinyBoxesDraw) {
  Label& label = add<Label>({1, 1});
  for (const bool wrap : {false, true}) {
    for (const char* text : {"\xFF[FF0000]\xE4\xB8[u]\xAD", "[url=", "[u][/u]", "\n\n"}) {
      label.setStyle({.wrap = wrap, .effect = LabelStyle::Effect::Outline});
      label.setText(text);
      DrawList list;
      stage.draw(list);
      EXPECT_EQ(label.linkAt(pixelOf({0, 0})), "");
    }
  }
}

}  // namespace
}  // namespace pelundo
