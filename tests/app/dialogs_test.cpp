/*
 * Opens questions, messages and floating tips through IncClass and answers them with taps and
 * keys, as a player would. The callbacks write a word into a shared list, which shows which of
 * them ran, how often and in what order. Waits of one fade let a window come to rest before it is
 * used, while a step without a wait catches a window that is still closing. The later tests also
 * measure where the tip stands and what a tap on it reaches.
 */
#include "app/dialogs.h"
#include "app/dialogs/confirm_win.h"
#include "app/dialogs/confirm_yes_win.h"
#include "app/dialogs/tip_win.h"
#include "app/dialogs/word_tip_win.h"
#include "app/tips.h"
#include "engine/main_loop.h"
#include "harness/client_test.h"
#include "platform/preferences.h"
#include "texts/app/questions.h"
#include "ui/input.h"
#include "ui/screen_audit.h"
#include "ui/templates.h"

namespace pelundo {
namespace {

using platform::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public ClientTest {
 protected:
  static constexpr double kFadeSeconds = 0.4;

  // The callback keeps a bare pointer to the fixture, so it must not run after the test has ended.
  // The word is captured by copy, because the parameter ends with this call.
  Callback<> answer(const std::string& word) {
    return Callback<>::unowned([this, word] { answers.push_back(word); });
  }

  // Grows through a whole test and is not cleared between its parts, so a check covers every
  // answer since the start.
  std::vector<std::string> answers;
};

TEST_F(DialogsTest, ANewQuestionReplacesAllOfTheOpenOne) {
  IncClass::confirmWin("First?", answer("first yes"), answer("first no"));
  IncClass::confirmWin("Second?", answer("second yes"), "Skip");
  EXPECT_TRUE(isShown("ConfirmWin/noTipBt"));
  // Passes neither a callback for no nor a key for the toggle, so both must go with the earlier
  // questions. A "first no" left behind would turn up in answers at the cancel below.
  IncClass::confirmWin("Third?", answer("third yes"));
  wait(kFadeSeconds);
  EXPECT_THAT(question(), HasSubstr("Third?"));
  EXPECT_FALSE(isShown("ConfirmWin/noTipBt"));
  tap("ConfirmWin/cancelBt");
  EXPECT_FALSE(ConfirmWin::Instance);
  EXPECT_THAT(answers, IsEmpty());

  IncClass::confirmWin("Fourth?", answer("fourth yes"), answer("fourth no"));
  wait(kFadeSeconds);
  tap("ConfirmWin/cancelBt");
  EXPECT_THAT(answers, ElementsAre("fourth no"));
}

TEST_F(DialogsTest, OneEnterAnswersOneQuestionEvenIfTheAnswerAsksAnother) {
  IncClass::confirmWin("First?", Callback<>::unowned([this] { IncClass::confirmWin("Really?", answer("really")); }));
  wait(kFadeSeconds);
  pressKey(Key::Enter);
  EXPECT_THAT(question(), HasSubstr("Really?"));
  // The press that answered the first question also opened this one. Had it reached the new
  // question as well, "really" would already stand here.
  EXPECT_THAT(answers, IsEmpty());
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("really"));
}

TEST_F(DialogsTest, TheEnterThatClosesAMessageLeavesTheQuestionBeneathOpen) {
  IncClass::confirmWin("Spend it all?", answer("spent"));
  IncClass::tipWin("The raid has begun.");
  wait(kFadeSeconds);
  // The message lies over the question and takes this press alone. The question gets the next one,
  // once the message has gone.
  pressKey(Key::Enter);
  wait(kFadeSeconds);
  EXPECT_FALSE(TipWin::Instance);
  EXPECT_THAT(answers, IsEmpty());
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("spent"));
}

TEST_F(DialogsTest, OnlyConfirmingWithTheToggleOnIsRemembered) {
  // The number of taps on the toggle, the button that closes, and the value then stored. Two taps
  // turn the toggle on and off again, so confirming stores 0. The case that stores 1 stands last,
  // because the preference outlives its round and nothing here resets it.
  const std::tuple<int, const char*, int> cases[] = {
      {0, "confirmBt", 0}, {1, "cancelBt", 0}, {2, "confirmBt", 0}, {1, "confirmBt", 1}};
  for (const auto& [toggles, button, stored] : cases) {
    IncClass::confirmWin("Sure?", answer("yes"), "Skip");
    wait(kFadeSeconds);
    for (int count = 0; count < toggles; ++count) tap("ConfirmWin/noTipBt");
    tap(concat("ConfirmWin/", button));
    EXPECT_EQ(platform::preferences().getInt("Skip"), stored) << toggles << " " << button;
  }
}

TEST_F(DialogsTest, OnlyTheWordYesLetsTheActionRunAndOnlyOnce) {
  IncClass::confirmYesWin("Dismiss?", answer("dismissed"));
  wait(kFadeSeconds);
  // An empty entry, a space after or before the word, and one letter too many: the entry is not
  // trimmed and must match in full. The window stays open after each, ready for the next.
  for (const char* wrong : {"", "yes ", " YES", "yess"}) {
    at<Input>("ConfirmYesWin/inputTxt")->setText(wrong);
    tap("ConfirmYesWin/confirmBt");
    EXPECT_THAT(tip(), HasSubstr(Inter(text::WrongEntry)));
  }
  EXPECT_THAT(answers, IsEmpty());

  // Mixed case is accepted.
  at<Input>("ConfirmYesWin/inputTxt")->setText("yEs");
  at<Input>("ConfirmYesWin/inputTxt")->setFocus(true);
  pressKey(Key::Enter);
  // Comes while the window is still closing, and must not run the action a second time.
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("dismissed"));
  wait(kFadeSeconds);
  EXPECT_FALSE(ConfirmYesWin::Instance);
}

TEST_F(DialogsTest, AMessageThatComesWhileTheLastOneClosesIsShown) {
  IncClass::tipWin("First");
  wait(kFadeSeconds);
  pressKey(Key::Enter);
  // No wait since the key press, so the first message is still on its way out. Its end must not
  // take the second one with it.
  IncClass::tipWin("Second");
  wait(kFadeSeconds);
  EXPECT_THAT(textsIn("TipWin"), HasSubstr("Second"));
  tap("TipWin/confirmBt");
  wait(kFadeSeconds);
  EXPECT_FALSE(TipWin::Instance);
}

TEST_F(DialogsTest, OnlyAWellFormedLinkOfKindOneClosesAMessage) {
  // The refused links have another kind, too few fields, a second field that is too large, and one
  // that is no number. The accepted one shows that the third field may exceed 32 bits and that
  // further fields do no harm.
  const std::pair<const char*, bool> cases[] = {
      {"2|1|1", false}, {"1|1", false}, {"1|40000|1", false}, {"1|x|1", false}, {"1|7|9000000000|more", true}};
  for (const auto& [link, closes] : cases) {
    IncClass::tipWin(concat("[url=", link, "]A link that is long enough to reach the middle of its box[/url]"));
    wait(kFadeSeconds);
    tap("TipWin/infoListBox/infoListGridBox/tipInfo");
    // Read right after the tap, since Instance is null once the window has faded.
    EXPECT_EQ(TipWin::Instance->isClosing(), closes) << link;
  }
}

TEST_F(DialogsTest, AFloatingTipLastsThreeSecondsAndItsSuccessorALittleLess) {
  IncClass::tipTextWin("First");
  // Together with the 0.2 seconds below, this sets the tip's end between 2.9 and 3.1 seconds.
  wait(2.9);
  EXPECT_THAT(tip(), HasSubstr("First"));
  wait(0.2);
  EXPECT_FALSE(WordTipWin::Instance);

  IncClass::tipTextWin("Second");
  wait(1.25);
  // Replaces a tip that is 1.25 seconds old and starts a time of its own. With the old time it
  // would go after 1.75 more seconds, but it still stands at 2.65 and is gone by 2.85.
  IncClass::tipTextWin("Third");
  wait(2.65);
  EXPECT_THAT(tip(), HasSubstr("Third"));
  wait(0.2);
  EXPECT_FALSE(WordTipWin::Instance);
}

TEST_F(DialogsTest, ALongQuestionScrollsAndAFloatingTipLetsTapsThrough) {
  std::string words;
  for (int count = 0; count < 80; ++count) words += "many words ";
  IncClass::confirmWin(words, answer("yes"), "Skip");
  IncClass::tipTextWin("A notice");
  wait(kFadeSeconds);
  EXPECT_THAT(auditScreen(loop().stage()), IsEmpty());
  // The point is the middle of the tip's text, yet the hit is the dialog's box beneath, so the tip
  // takes no taps from it.
  EXPECT_EQ(loop().stage().hitTest(at("WordTipWin/AnchorTop/tipInfo")->screenBox().centre()),
            at("ConfirmWin/clickBox"));
  tap("ConfirmWin/confirmBt");
  EXPECT_THAT(answers, ElementsAre("yes"));
}

// A short tip stands on a plate that fits its words, so that it finds room between the pieces of a window beneath, as
// the posts of a map, which the whole plate would lie over wherever it stood near the top; a long one keeps the whole
// plate and wraps.
TEST_F(DialogsTest, AShortTipFitsItsPlateBetweenThePiecesBeneath) {
  // Posts 120 px wide, centred 220 px to each side of the middle, leave 320 px between them: room
  // for a plate of 280 px but not for one of 600.
  templates::add(R"(
    <Layouts>
      <Window name="TipTestPostsWin">
        <Pressable name="leftPost" image="ui_card" size="120 360" place="top" at="-220 -100"/>
        <Pressable name="rightPost" image="ui_card" size="120 360" place="top" at="220 -100"/>
      </Window>
    </Layouts>)",
                 "tip_posts_test.xml");
  const Handle<Node> made = templates::make("TipTestPostsWin", Main::Instance->node());
  frames();
  const auto plate = [this] { return at("WordTipWin/AnchorTop/plate")->screenBox(); };
  IncClass::tipTextWin("Slot 1 leads the fleet.");
  wait(0.4);
  // The box of the words as drawn, brought to the screen, and not the box of the label, which may
  // be wider than its text.
  const Rect words =
      at("WordTipWin/AnchorTop/tipInfo")->toScreen().apply(at<Label>("WordTipWin/AnchorTop/tipInfo")->textBox());
  EXPECT_TRUE(plate().contains(words));
  // The narrowest plate: its words and 40 px on each side would take 270.
  EXPECT_EQ(plate().width(), 280);
  for (const char* post : {"leftPost", "rightPost"}) {
    EXPECT_FALSE(plate().overlaps(made->get(post)->screenBox())) << post;
  }
  EXPECT_EQ(plate().min.y, 132);

  // A text that follows while the tip is up fits the plate again, to its whole width and back.
  std::string longWords;
  for (int count = 0; count < 12; ++count) longWords += "more words ";
  IncClass::tipTextWin(longWords);
  wait(0.4);
  EXPECT_EQ(plate().width(), 600);
  // The text keeps 32 px less than the plate at either width: 568 in 600 here, and 248 in 280
  // below.
  EXPECT_EQ(at("WordTipWin/AnchorTop/tipInfo")->size().x, 568);
  // Taller than one line, so the long text has wrapped.
  EXPECT_GT(at<Label>("WordTipWin/AnchorTop/tipInfo")->textBox().height(), 30);
  IncClass::tipTextWin("Slot 2 leads the fleet.");
  wait(0.4);
  EXPECT_EQ(plate().width(), 280);
  EXPECT_EQ(at("WordTipWin/AnchorTop/tipInfo")->size().x, 248);
  // The posts hang beneath the main node and not in a window of their own, so the test removes
  // them itself.
  made->destroy();
}

}  // namespace
}  // namespace pelundo
