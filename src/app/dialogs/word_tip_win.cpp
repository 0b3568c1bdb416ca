#include "app/dialogs/word_tip_win.h"

#include "ui/motion.h"

namespace pelundo {
namespace {

constexpr int kFirstTextMilliseconds = 3000;
constexpr int kLaterTextMilliseconds = 2500;
constexpr int kTickMilliseconds = 500;
constexpr float kTickSeconds = kTickMilliseconds / 1000.0F;

}  // namespace

void WordTipWin::show(const std::string& text) {
  present(text, kFirstTextMilliseconds);
  stopTasks();
  launch(countDown());
}

void WordTipWin::reShow(const std::string& text) { present(text, kLaterTextMilliseconds); }

void WordTipWin::present(const std::string& text, int milliseconds) {
  millisecondsLeft = milliseconds;
  setText("AnchorTop/tipInfo", text);
  get<Motion>("AnchorTop")->restart();
}

Task WordTipWin::countDown() {
  while (millisecondsLeft > 0) {
    millisecondsLeft -= kTickMilliseconds;
    co_await waitSeconds(kTickSeconds);
  }
  node().destroy();
}

}  // namespace pelundo
