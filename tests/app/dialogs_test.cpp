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

namespace pelundo {
namespace {

using platform::Key;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class DialogsTest : public ClientTest {
 protected:
  static constexpr double kFadeSeconds = 0.4;

  Callback<> answer(const std::string& word) {
    return Callback<>::unowned([this, word] { answers.push_back(word); });
  }

  std::vector<std::string> answers;
};

TEST_F(DialogsTest, ANewQuestionReplacesAllOfTheOpenOne) {
  IncClass::confirmWin("First?", answer("first yes"), answer("first no"));
  IncClass::confirmWin("Second?", answer("second yes"), "Skip");
  EXPECT_TRUE(isShown("ConfirmWin/noTipBt"));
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
  EXPECT_THAT(answers, IsEmpty());
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("really"));
}

TEST_F(DialogsTest, TheEnterThatClosesAMessageLeavesTheQuestionBeneathOpen) {
  IncClass::confirmWin("Spend it all?", answer("spent"));
  IncClass::tipWin("The raid has begun.");
  wait(kFadeSeconds);
  pressKey(Key::Enter);
  wait(kFadeSeconds);
  EXPECT_FALSE(TipWin::Instance);
  EXPECT_THAT(answers, IsEmpty());
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("spent"));
}

TEST_F(DialogsTest, OnlyConfirmingWithTheToggleOnIsRemembered) {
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
  for (const char* wrong : {"", "yes ", " YES", "yess"}) {
    at<Input>("ConfirmYesWin/inputTxt")->setText(wrong);
    tap("ConfirmYesWin/confirmBt");
    EXPECT_THAT(tip(), HasSubstr(Inter(text::WrongEntry)));
  }
  EXPECT_THAT(answers, IsEmpty());

  at<Input>("ConfirmYesWin/inputTxt")->setText("yEs");
  at<Input>("ConfirmYesWin/inputTxt")->setFocus(true);
  pressKey(Key::Enter);
  pressKey(Key::Enter);
  EXPECT_THAT(answers, ElementsAre("dismissed"));
  wait(kFadeSeconds);
  EXPECT_FALSE(ConfirmYesWin::Instance);
}

TEST_F(DialogsTest, AMessageThatComesWhileTheLastOneClosesIsShown) {
  IncClass::tipWin("First");
  wait(kFadeSeconds);
  pressKey(Key::Enter);
  IncClass::tipWin("Second");
  wait(kFadeSeconds);
  EXPECT_THAT(textsIn("TipWin"), HasSubstr("Second"));
  tap("TipWin/confirmBt");
  wait(kFadeSeconds);
  EXPECT_FALSE(TipWin::Instance);
}

TEST_F(DialogsTest, OnlyAWellFormedLinkOfKindOneClosesAMessage) {
  const std::pair<const char*, bool> cases[] = {
      {"2|1|1", false}, {"1|1", false}, {"1|40000|1", false}, {"1|x|1", false}, {"1|7|9000000000|more", true}};
  for (const auto& [link, closes] : cases) {
    IncClass::tipWin(concat("[url=", link, "]A link that is long enough to reach the middle of its box[/url]"));
    wait(kFadeSeconds);
    tap("TipWin/infoListBox/infoListGridBox/tipInfo");
    EXPECT_EQ(TipWin::Instance->isClosing(), closes) << link;
  }
}

TEST_F(DialogsTest, AFloatingTipLastsThreeSecondsAndItsSuccessorALittleLess) {
  IncClass::tipTextWin("First");
  wait(2.9);
  EXPECT_THAT(tip(), HasSubstr("First"));
  wait(0.2);
  EXPECT_FALSE(WordTipWin::Instance);

  IncClass::tipTextWin("Second");
  wait(1.25);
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
  EXPECT_EQ(loop().stage().hitTest(at("WordTipWin/AnchorTop/tipInfo")->screenBox().centre()),
            at("ConfirmWin/clickBox"));
  tap("ConfirmWin/confirmBt");
  EXPECT_THAT(answers, ElementsAre("yes"));
}

}  // namespace
}  // namespace pelundo
