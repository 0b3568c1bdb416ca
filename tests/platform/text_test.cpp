#include "platform/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string_view>
#include <tuple>

#include "support/random.h"
#include "support/strings.h"

namespace pelundo::platform {
namespace {

ShapedText shape(const std::vector<TextRun>& runs, const TextStyle& style = {}) { return *shapeText(runs, style); }
ShapedText plain(const std::string& text, const TextStyle& style = {}) { return shape({TextRun{text}}, style); }

TEST(Text, HasGlyphsForEveryLanguageOnLinesOfOneHeightAndTellsWhatItLacks) {
  for (const char* text : {"Flotte prête, ação", "Флот готов", "舰队就绪 艦隊", "かんたい カンタイ", "함대 준비", "",
                           "1\u202F234,5\u202F% 1\u00A0234 тыс."}) {
    const ShapedText shaped = plain(text);
    EXPECT_EQ(shaped.missing, "") << text;
    EXPECT_FLOAT_EQ(shaped.size.y, 20 * kLineHeightRatio) << text;
  }
  EXPECT_EQ(plain("a\U0010FFF0b").missing, "\U0010FFF0");
  EXPECT_EQ(plain("\U0010FFF0").glyphs.at(0).id, plain("?").glyphs.at(0).id);

  const ShapedText icon = shape({{.text = "fast_forward", .font = Font::Icon}}, {.size = 32, .wrapWidth = 8});
  EXPECT_EQ(icon.size, Vec2(32, 32));
  EXPECT_EQ(icon.missing, "");
  EXPECT_EQ(shape({{.text = "no_such_icon", .font = Font::Icon}}).missing, "no_such_icon");
}

TEST(Text, WrapsWithinTheWidthAndFitsTheWidthItWasMeasuredAt) {
  const std::string sentence = "Rally at the north gate before dawn";
  const float natural = plain(sentence).size.x;
  EXPECT_NEAR(plain(sentence, {.size = 40}).size.x, 2 * natural, 0.01);
  EXPECT_EQ(plain(sentence, {.wrapWidth = natural}).lines.size(), 1U);
  EXPECT_FALSE(plain(sentence, {.wrapWidth = natural, .maxLines = 1}).cut);

  for (const std::string& text : {sentence, std::string(60, 'W'), std::string("舰队已经就绪请在北门集合等待命令")}) {
    const ShapedText wrapped = plain(text, {.wrapWidth = 120, .align = TextAlign::Right, .lineGap = 6});
    EXPECT_GT(wrapped.lines.size(), 2U) << text;
    EXPECT_LE(wrapped.size.x, 120.1) << text;
    EXPECT_FLOAT_EQ(wrapped.size.y, static_cast<float>(wrapped.lines.size()) * 30 - 6);
    EXPECT_NEAR(wrapped.glyphs.back().origin.x + wrapped.glyphs.back().advance, wrapped.size.x, 0.01);
  }
}

/// The lines that `text` is set in when it wraps at the width of `measure`, without their blanks at the ends.
std::vector<std::string> linesAt(const std::string& text, const std::string& measure,
                                 TextLanguage language = TextLanguage::Other) {
  const ShapedText shaped = plain(text, {.wrapWidth = plain(measure).size.x, .language = language});
  std::vector<std::string> lines;
  for (const ShapedText::Line& line : shaped.lines) {
    lines.push_back(trimmed(std::string_view(text).substr(line.firstByte, line.endByte - line.firstByte)));
  }
  return lines;
}

TEST(Text, KoreanAndKatakanaBreakBetweenWordsAndChineseAndJapaneseBetweenCharacters) {
  struct Case {
    const char* text;
    const char* widthOf;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"함대가 북문에서 대기 중입니다", "함대가 북문", {"함대가", "북문에서", "대기", "중입니다"}},
      {"적 함대 발견! 즉시 출격하세요.", "적 함대 발견! 즉", {"적 함대 발견!", "즉시", "출격하세요."}},
      // A word wider than the line is broken between syllables all the same.
      {"초은하계탐사선단사령부 출격", "초은하계", {"초은하계", "탐사선단", "사령부", "출격"}},
      // A full stop does not begin a line: the character before it goes down with it, and the last line of a
      // paragraph holds two kana, where "す。" stood alone.
      {"かんたいはまっています。", "かんたいはまっています", {"かんたいはまってい", "ます。"}},
      // But not where those two with what clings to them fill a line of three letters, leaving the "ま" of "ません。"
      // alone on the line above, as "もあり", "ま" and "せん。" did.
      {"まだ何もありません。", "まだ何", {"まだ何", "もあり", "ませ", "ん。"}},
      // Nor does a comma.
      {"舰队已经就绪，请在北门集合", "舰队已经就绪", {"舰队已经就", "绪，请在北门", "集合"}},
      // A word of katakana goes down whole, where it would be broken as "補給ボック" and "ス".
      {"補給ボックスを開けます", "補給ボック", {"補給", "ボックスを", "開けます"}},
      // One wider than the line breaks, but no line begins with a small kana or a long-vowel mark, and its last two
      // letters go down together, where "プ" and "ト" began a line alone.
      {"スーパーチャージャー", "スーパー", {"スーパー", "チャー", "ジャー"}},
      {"レベルアップ", "レベルアッ", {"レベル", "アップ"}},
      {"スターゲート付近", "スターゲー", {"スター", "ゲート付近"}},
      // Unless that costs the text a line: then the last letter begins a line with the words after it, where "スター",
      // "ゲート" and "輸送隊" took three lines, and "オン" stood alone on one.
      {"スターゲート輸送隊", "スターゲー", {"スターゲー", "ト輸送隊"}},
      {"チャンピオン闘技場の試合", "チャンピオ", {"チャンピオ", "ン闘技場の", "試合"}},
      {"スターゲートを通過します。", "スターゲー", {"スターゲー", "トを通過", "します。"}},
      // In Japanese a word of kanji goes down whole too, where "補給官の交換" left "所" alone; Chinese has no kana
      // and breaks as before.
      {"補給官の交換所", "補給官の交換", {"補給官の", "交換所"}},
      {"补给官的交换所", "补给官的交换", {"补给官的交换", "所"}},
      // And a word keeps the hiragana of its ending and its particles, where "艦隊は北門" and "で待機中で" left "す"
      // alone, and "艦隊を強化" broke "強化します" between its kanji and its ending.
      {"艦隊は北門で待機中です", "艦隊は北門", {"艦隊は", "北門で", "待機中です"}},
      {"艦隊は北門で待機中です。", "艦隊は北門で待機中です", {"艦隊は北門で", "待機中です。"}},
      {"艦隊を強化します", "艦隊を強化", {"艦隊を", "強化します"}},
      // So does a word of katakana, and the polite "お" goes with the word after it.
      {"各メンバーが艦隊をエントリーします",
       "各メンバーが艦隊をエントリーし",
       {"各メンバーが艦隊を", "エントリーします"}},
      {"代わりにお知らせください", "お知らせください", {"代わりに", "お知らせください"}},
      // Where the word and its kana are wider than the line, it breaks between them, and not inside the ending while
      // the ending fits a line, where "待機中で" left "すよね" and "待機中です" a full stop alone.
      {"補給官のところへ", "補給官の", {"補給官の", "ところへ"}},
      {"待機中ですよね", "待機中で", {"待機中", "ですよね"}},
      {"待機中です。", "待機中です", {"待機中", "です。"}},
      {"艦隊を強化しておきましょう", "艦隊を強化しておき", {"艦隊を強化", "しておきましょう"}},
      // An ending of one kana goes down with the last kanji, where "済" kept the line and "み" began the next; a
      // particle does not break a word of kanji for it, but one of katakana and kanji breaks where they meet, where
      // "に" and "の" began the next line.
      {"フレンド済み", "フレンド済", {"フレンド", "済み"}},
      {"救援要請済み", "救援要請済", {"救援要請", "済み"}},
      {"進行状況は", "進行状況", {"進行状況", "は"}},
      {"ギルド資金に寄付", "ギルド資金", {"ギルド", "資金に寄付"}},
      {"ブロック中の相手", "ブロック中", {"ブロック", "中の相手"}},
      {"きょうは", "き", {"きょ", "う", "は"}},
      // So does an ending that no line may begin with: "って" takes "漂" with it, where "毎日漂ってきます。" was kept
      // whole and ran 20 px past a line of 160, and "間違っています。" past one of 140.
      {"回収物は毎日漂ってきます。", "回収物は毎日漂っ", {"回収物は毎日", "漂ってきます。"}},
      {"パスワードが間違っています。", "違っています。", {"パスワードが間", "違っています。"}},
      // A Korean word wider than the line begins a line of its own, where "대기 초은" and "완료! 출" began it after
      // the word before, and its last two syllables go down together, where "요." and "요?" stood alone.
      {"대기 초은하계탐사선단사령부", "대기 초은", {"대기", "초은하계", "탐사선단", "사령부"}},
      {"준비 완료! 출격하세요.", "준비 완료", {"준비", "완료!", "출격하", "세요."}},
      {"이 친구를 삭제할까요?", "삭제할까", {"이", "친구를", "삭제할", "까요?"}},
      // Unless that costs the text a line, as "세요." and "가나" would take two.
      {"출격하세요. 가나", "출격하세", {"출격하세", "요. 가나"}},
      // One that ends its paragraph is measured to its end, not to the start of the next line.
      {"함대 함대 길드에 신청합니다.\n도전", "길드에 신청합니", {"함대 함대", "길드에", "신청합니다.", "도전"}},
  };
  for (const Case& each : cases) EXPECT_EQ(linesAt(each.text, each.widthOf), each.lines) << each.text;
}

// A verb whose stem ends in one kana between two kanji is one word, as "受け取る" is; the particles に and で stand
// between two words. Wider than the line, such a word breaks between its parts before it breaks from its ending.
TEST(Text, AJapaneseVerbOfKanjiAndKanaGoesDownWhole) {
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {"報酬を受け取る", "報酬を受け", {"報酬を", "受け取る"}},
      {"資源を引き出す", "資源を引き", {"資源を", "引き出す"}},
      {"名前を書き込む", "名前を書き", {"名前を", "書き込む"}},
      {"予約の取り消し", "予約の取り", {"予約の", "取り消し"}},
      {"大会の申し込み", "大会の申し", {"大会の", "申し込み"}},
      {"報酬をお受け取りください", "報酬をお受け取りくださ", {"報酬を", "お受け取りください"}},
      {"艦隊を北門に送る", "艦隊を北門に送", {"艦隊を北門に", "送る"}},
      {"艦隊は北門で待機中", "艦隊は北門で待機", {"艦隊は北門で", "待機中"}},
      {"受け取ります", "受け取り", {"受け", "取ります"}},
  };
  for (const auto& [text, widthOf, lines] : cases) EXPECT_EQ(linesAt(text, widthOf), lines) << text;
}

// A particle that cannot stay on its word's line goes down with the word after it, a figure with its counter, and a
// name of kanji and kana with its kana, where each began a line alone or broke its word: "は", "5" and "隊撃破する",
// "落とし" and "物として".
TEST(Text, AJapaneseLineBeginsWithMoreThanALoneKanaAndKeepsAFigureWithItsCounter) {
  const std::tuple<const char*, const char*, std::vector<std::string>> cases[] = {
      {"アカウントは待機期間の後に削除されます。",
       "アカウント",
       {"アカウント", "は待機期間", "の後に削除", "されます。"}},
      {"ストームがエネルギーを奪います。", "エネルギー", {"ストームが", "エネルギー", "を奪い", "ます。"}},
      {"その指揮官はブロックリストに入っています。",
       "ブロックリスト",
       {"その指揮官は", "ブロックリスト", "に入ってい", "ます。"}},
      {"対戦相手を待っています", "対戦相手を", {"対戦相手を", "待ってい", "ます"}},
      {"艦隊を5隊撃破する", "艦隊を5隊", {"艦隊を5隊", "撃破する"}},
      {"艦長に経験値500を与えます。", "艦長に経験", {"艦長に", "経験値", "500を", "与えます。"}},
      {"購入は各1回限り。", "購入は各1", {"購入は", "各1回", "限り。"}},
      {"遺跡の区画に3か所到達する", "区画に3か", {"遺跡の", "区画に", "3か所", "到達する"}},
      {"ギルドは1つだけです。", "ギルドは1", {"ギルドは", "1つだけ", "です。"}},
      {"3時間後に届きます", "3時間後に届", {"3時間後に", "届きます"}},
      // A bound goes with its count, where "12分" and "以内の" stood apart.
      {"残り12分以内の建設は無料で完了", "残り12分", {"残り", "12分以内", "の建設は", "無料で", "完了"}},
      // A level's figure stays with its "Lv.", where "Lv." ended a line and "25にする" began the next.
      {"25をLv.25にする", "25をLv.25にす", {"25を", "Lv.25にする"}},
      {"アイテムを落とし物として拾う", "アイテムを", {"アイテムを", "落とし物", "として拾う"}},
      // So does one that a word wider than the line leaves alone after the piece that fills a line, or a word of kana.
      {"ギルドでスターゲートを占領する。", "ギルドでス", {"ギルドでス", "ターゲート", "を占領", "する。"}},
      {"した。ここをタップしてギルドを探す", "した。ここ", {"した。ここ", "をタップ", "して", "ギルドを", "探す"}},
      // A word wider than the line keeps its particle with its last piece.
      {"メールアドレスの連携を解除", "メールアド", {"メールアド", "レスの", "連携を解除"}},
      {"このアップグレードをキャンセルしますか？",
       "キャンセル",
       {"このアップ", "グレードを", "キャンセル", "しますか？"}},
  };
  for (const auto& [text, widthOf, lines] : cases) EXPECT_EQ(linesAt(text, widthOf), lines) << text;
}

// Japanese written in kanji alone is read by the rules of the language that it is given, not as Chinese; and a text
// in kana that the Chinese game shows, as another player may type, keeps the rules of Chinese.
TEST(Text, ATextBreaksByTheRulesOfItsLanguage) {
  using enum TextLanguage;
  const std::tuple<const char*, const char*, TextLanguage, std::vector<std::string>> cases[] = {
      {"修理班（1時間）", "修理班（1", Japanese, {"修理班", "（1時間）"}},
      {"修理班（1時間）", "修理班（1", Other, {"修理班（1", "時間）"}},
      {"3日目：航路掃除", "3日目：航路掃", Japanese, {"3日目：", "航路掃除"}},
      {"3日目：航路掃除", "3日目：航路掃", Chinese, {"3日目：航路", "掃除"}},
      {"12歳以上対象", "12歳以上対", Japanese, {"12歳以上", "対象"}},
      {"補給官の交換所", "補給官の交換", Japanese, {"補給官の", "交換所"}},
      {"補給官の交換所", "補給官の交換", Chinese, {"補給官の交", "換所"}},
      {"補給官の交換所", "補給官の交換", Korean, {"補給官の交換", "所"}},
      {"함대 함대 길드에 신청합니다.", "길드에 신청합니", Korean, {"함대 함대", "길드에", "신청합니다."}},
      // Chinese ends a paragraph with two characters or more and their stops, where the line above has room for one
      // more; and a Japanese figure keeps the particle after it, the rest of its ending going on together.
      {"是否申請加入？", "是否申請加", Chinese, {"是否申請", "加入？"}},
      {"申請加入？", "申請加", Chinese, {"申請加", "入？"}},
      {"公會銀河騎士團。\n是否申請加入？", "是否申請加", Chinese, {"公會銀河騎", "士團。", "是否申請", "加入？"}},
      // A word joiner keeps a word of Chinese on one line, as the catalogs join "加入" and "公會"; even at a
      // paragraph's end, where the line above has no room to give.
      {"是否申請加\u2060入公\u2060會", "是否申請加", Chinese, {"是否申請", "加\u2060入公\u2060會"}},
      {"申請加\u2060入？", "申請加", Chinese, {"申請", "加\u2060入？"}},
      // Unless keeping them costs a line: "你还没有", "达到该" and "等级。" took three.
      {"你还没有达\u2060到该等\u2060级。", "你还没有达", Chinese, {"你还没有达\u2060", "到该等\u2060级。"}},
      {"基地は現在12にあります。", "基地は現在12にあ", Japanese, {"基地は現在12に", "あります。"}},
      {"現在12にあります。", "現在12にあ", Japanese, {"現在12に", "あります。"}},
      {"基地は現在12にある", "基地は現在", Japanese, {"基地は", "現在12に", "ある"}},
      // A short preposition or article goes down with its word, in a chain of them too, and at a sentence's start;
      // not where the two are wider than the line, nor in a language without the rule, nor across a line break.
      {"Награды за уровень", "Награды за ур", Russian, {"Награды", "за уровень"}},
      {"Награды за уровень флота", "Награды за уровень", Other, {"Награды за", "уровень флота"}},
      {"Prêmios de nível", "Prêmios de n", Portuguese, {"Prêmios", "de nível"}},
      {"Retour à la base", "Retour à la b", French, {"Retour", "à la base"}},
      {"Flota en la base. En curso", "Flota en la base. En", Spanish, {"Flota en la base.", "En curso"}},
      {"Ir a (la base)", "Ir a (la bas", Spanish, {"Ir a", "(la base)"}},
      {"Flota de reconocimiento", "Flota de reconoci", Spanish, {"Flota de", "reconocimiento"}},
      {"Награды за\nуровень", "Награды за уров", Russian, {"Награды за", "уровень"}},
      {"Награды за уровень флота", "Награды за уровень", Spanish, {"Награды за", "уровень флота"}},
      // A paragraph's last word goes down with the one before it where it would stand alone on a line and the two
      // fit one, in every language written with blanks: a place's figures too, and after a kept preposition.
      {"Planets and the gates between them.",
       "Planets and the gates between",
       Other,
       {"Planets and the gates", "between them."}},
      {"Cinturão de Brasa (45,60)", "Cinturão de Brasa (", Portuguese, {"Cinturão", "de Brasa (45,60)"}},
      {"Награды за уровень флота", "Награды за уровень", Russian, {"Награды", "за уровень флота"}},
      // So does Korean, written with blanks too; not where the two are wider than the line, as «신청합니다.» above.
      {"3단계는 전체 함선을 알려 줍니다.", "3단계는 전체 함선을 알려", Korean, {"3단계는 전체 함선을", "알려 줍니다."}},
      {"기지가 이제 {0}에 있습니다.", "기지가 이제 {0}에", Korean, {"기지가 이제", "{0}에 있습니다."}},
      // A no-break space holds the words on each side of it in one: a figure keeps its unit and a French colon its
      // word, where the two before the last no longer fit a line with it.
      {"5\u00a0días seguidos", "días seguidos", Spanish, {"5\u00a0días", "seguidos"}},
      {"Jour 2\u00a0: Patrouille", ": Patrouille", French, {"Jour 2\u00a0:", "Patrouille"}},
      // Nor where that costs the text a line: "Potencia", "de fuego" and "enemiga" took three. Each other that costs
      // none still goes down with its word.
      {"Potencia de fuego enemiga", "fuego enemiga", Spanish, {"Potencia de", "fuego enemiga"}},
      {"Naves en curso. Potencia de fuego enemiga",
       "fuego enemiga",
       Spanish,
       {"Naves", "en curso.", "Potencia de", "fuego enemiga"}},
  };
  for (const auto& [text, widthOf, language, lines] : cases) {
    EXPECT_EQ(linesAt(text, widthOf, language), lines) << text << " in " << static_cast<int>(language);
  }
  // The joiner itself shows nothing and takes no room.
  EXPECT_EQ(plain("加\u2060入").missing, "");
  EXPECT_FLOAT_EQ(plain("加\u2060入").size.x, plain("加入").size.x);
  const ShapedText loosened = plain("你还没有达\u2060到该等\u2060级。", {.wrapWidth = plain("你还没有达").size.x});
  EXPECT_EQ(loosened.missing, "");
  EXPECT_FLOAT_EQ(loosened.size.x, plain("你还没有达").size.x);
}

// At any width, in any language, a level's figure goes down with its "Lv.", where a line ended "Lv." and the next
// began "8 (7/8)".
TEST(Text, ALevelsFigureStaysWithItsAbbreviation) {
  for (const std::string text :
       {"Raise the Metal Mine to Lv.8\u00A0(7/8)", "金属鉱山をLv.8にする", "금속 광산 Lv.8 달성", "升至Lv.12后开放"}) {
    const std::size_t level = text.find("Lv.") + 3;
    for (std::size_t at = 0, count = 1; at < text.size(); ++count) {
      nextCharacter(text, at);
      if (count < 3 || at == text.size()) continue;
      const ShapedText shaped = plain(text, {.wrapWidth = plain(text.substr(0, at)).size.x});
      for (const ShapedText::Line& line : shaped.lines) {
        EXPECT_NE(static_cast<std::size_t>(line.firstByte), level) << text << " at " << text.substr(0, at);
      }
    }
  }
}

// At any width, no line of Japanese, Chinese or Korean begins with a closing bracket or a stop, nor ends with an
// opening bracket, even where a word is kept together next to them.
TEST(Text, BracketsAndStopsStayWithTheirWords) {
  const std::u32string_view closing = U"」』）】》〉”’。、，．！？：；", opening = U"「『（【《〈“‘";
  const auto letters = [](std::string_view text) {
    std::vector<char32_t> all;
    for (std::size_t at = 0; at < text.size();) all.push_back(nextCharacter(text, at));
    return all;
  };
  const auto isOneOf = [](std::u32string_view marks, char32_t letter) {
    return marks.find(letter) != std::u32string_view::npos;
  };
  for (const std::string text :
       {"艦隊は「北門」で待機中です。", "「補給ボックス」を受け取る", "艦隊（北門）で待機、準備完了！",
        "舰队「已经」就绪，请（在）北门集合。", "“舰队”已经就绪《北门》集合【注意】",
        "艦隊「已經」就緒，請（在）北門集合。", "함대가 “북문”에서 대기 중입니다. (준비 완료)"}) {
    // Every width from three letters of the text to all but its last.
    std::string measure;
    for (std::size_t at = 0, count = 1; at < text.size(); ++count) {
      nextCharacter(text, at);
      measure = text.substr(0, at);
      if (count < 3 || at == text.size()) continue;
      const std::vector<std::string> lines = linesAt(text, measure);
      for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::vector<char32_t> each = letters(lines[line]);
        if (each.empty()) continue;
        EXPECT_FALSE(line > 0 && isOneOf(closing, each.front())) << text << " at " << measure << ": " << lines[line];
        EXPECT_FALSE(line + 1 < lines.size() && isOneOf(opening, each.back()))
            << text << " at " << measure << ": " << lines[line];
      }
    }
  }
}

// The bold face draws its hard sign a sixth of the size past its advance of 32.3 pixels in 64, into the letter after
// it: the advance is mended to where the drawing ends and as far again as it begins from the left. The regular face's
// is whole, and so are letters that reach a little past theirs, as a bold "г".
TEST(Text, ABoldHardSignStandsClearOfTheLetterAfterIt) {
  const TextStyle shapingSize{.size = 64};
  const ShapedText bold = shape({{.text = "ъюг", .bold = true}}, shapingSize);
  EXPECT_NEAR(bold.glyphs.at(0).advance, 44.03, 0.01);
  EXPECT_FLOAT_EQ(bold.glyphs.at(1).origin.x, bold.glyphs.at(0).advance);
  EXPECT_FLOAT_EQ(bold.glyphs.at(2).advance, shape({{.text = "г", .bold = true}}, shapingSize).size.x);
  EXPECT_NEAR(plain("ъ", shapingSize).glyphs.at(0).advance, 41.15, 0.01);

  // A line that holds mended letters keeps within the width, though the library measures them narrower.
  const std::string text = "подъезд объём";
  const float mended = shape({{.text = text, .bold = true}}).size.x;
  const ShapedText wrapped = shape({{.text = text, .bold = true}}, {.wrapWidth = mended - 4});
  ASSERT_EQ(wrapped.lines.size(), 2U);
  for (const ShapedText::Line& line : wrapped.lines) EXPECT_LE(line.width, mended - 4);
}

TEST(Text, EndsWithAnEllipsisWhereItIsCut) {
  const GlyphId ellipsis = plain("…").glyphs.at(0).id;
  const std::pair<const char*, int> cases[] = {
      {"A Supercalifragilistic fleet", 1}, {"one two three four five six seven eight", 2}, {"a\nb\nc", 2}, {"\n\n", 1}};
  for (const auto& [text, maxLines] : cases) {
    const ShapedText shaped = plain(text, {.wrapWidth = 100, .maxLines = maxLines});
    EXPECT_TRUE(shaped.cut) << text;
    EXPECT_EQ(std::ssize(shaped.lines), maxLines) << text;
    EXPECT_LE(shaped.size.x, 100.1) << text;
    EXPECT_EQ(shaped.glyphs.back().id, ellipsis) << text;
  }
  EXPECT_GT(plain(cases[0].first, {.wrapWidth = 100, .maxLines = 1}).size.x, 80) << "one line is cut within a word";
}

TEST(Text, CaretsAndPointsAgreeAndALinkIsFoundUnderThePointer) {
  const ShapedText shaped = shape({{.text = "fi Я"}, {.text = "舰\nlink", .underline = true}, {.text = "!"}});
  for (const int byte : {0, 1, 2, 3, 5, 8, 9, 13, 14}) {
    EXPECT_EQ(shaped.byteAt(shaped.caretAt(byte) + Vec2(0.5F, 5)), byte);
  }
  EXPECT_EQ(shaped.byteAt({-50, -50}), 0);
  EXPECT_EQ(shaped.byteAt({500, 500}), 14);
  EXPECT_EQ(shaped.runAt(shaped.caretAt(10) + Vec2(1, 5)), 1);
  EXPECT_EQ(shaped.runAt(shaped.caretAt(14) + Vec2(1, 5)), std::nullopt);
  EXPECT_EQ(shaped.rules.size(), 2U) << "the underline goes on in the next line";
}

TEST(Text, AnyBytesAndAnyStyleAreSetAndPainted) {
  const std::string pieces[] = {"\xFF",
                                "\xE8\x88",
                                std::string(1, '\0'),
                                "\n",
                                "\r\n",
                                "\t",
                                " ",
                                "a",
                                "舰",
                                "\u0301",
                                "\u202E",
                                "\u2028",
                                "\u200D",
                                "שלום",
                                "\U0001F680",
                                "\xED\xA0\x80",
                                "home",
                                "ア",
                                "ー",
                                "は",
                                "5",
                                "隊"};
  const float lengths[] = {0, -5, 0.001F, 20, 1e30F, NAN};
  Random random(7);
  for (int round = 0; round < 400; ++round) {
    std::vector<TextRun> runs(random.range(0, 4));
    for (TextRun& run : runs) {
      run = {.font = random.chance(0.2F) ? Font::Icon : Font::Text, .italic = random.chance(0.5F), .strike = true};
      for (int i = random.range(0, 6); i > 0; --i) run.text += pieces[random.range(0, int{std::size(pieces)})];
    }
    const ShapedText shaped = shape(
        runs, {.size = lengths[random.range(0, 6)], .wrapWidth = lengths[random.range(0, 6)], .maxLines = round % 3});
    shaped.caretAt(shaped.byteAt({10, 10}));
    for (const ShapedText::Glyph& glyph : shaped.glyphs) {
      ASSERT_LT(glyph.run, std::ssize(runs));
      if (glyph.id != kBlankGlyph) paintGlyph(glyph.id, 12, 0.5F);
    }
  }
  EXPECT_EQ(plain("a\xFF\xFEz").glyphs.back().byte, 3);
}

}  // namespace
}  // namespace pelundo::platform
