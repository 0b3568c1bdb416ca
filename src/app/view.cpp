/*
 * Lets a window change its parts by path: each setter looks up the component and passes the value
 * on. On and off states are written and read through lookOf, so both sides reach the same sprite.
 * An age also keeps a timer, named after its path.
 */
#include "app/view.h"

#include <algorithm>

#include "app/colors.h"
#include "app/sound.h"
#include "app/state/player.h"
#include "app/time_formats.h"
#include "protocol/proto_user_info.h"
#include "ui/button.h"
#include "ui/label.h"
#include "ui/sprite.h"

namespace pelundo {

void View::setLabelText(std::string_view path, const std::string& text) { get<Label>(path)->setText(text); }

void View::setSprite(std::string_view path, std::string_view pictureName) { get<Sprite>(path)->setSprite(pictureName); }

void View::showAge(std::string_view path, std::int64_t time, std::int64_t mostSeconds, std::string_view colour) {
  // The colour is copied into a string because the timer runs this after the caller's view may
  // have ended. A limit of zero or less means none; with 86400, an age of 200000 seconds reads as
  // one day.
  const auto show = [label = get<Label>(path), time, mostSeconds, colour = std::string(colour)] {
    const std::int64_t age = Common::userVo->system_time - time;
    const std::string text = IncClass::secondToTimeInof(mostSeconds > 0 ? std::min(age, mostSeconds) : age);
    label->setText(colour.empty() ? text : colored(colour, text));
  };
  show();
  // The age reads in whole minutes at the least, so a look each second shows it turn on the minute.
  stopAge(path);
  every(concat("age ", path), 1, 1, show);
}

// The name must match the one in showAge, which calls this first so that a path has one timer.
void View::stopAge(std::string_view path) { cancelTimer(concat("age ", path)); }

void View::setFill(std::string_view path, float amount) { get<Sprite>(path)->setFill(amount); }

void View::setOn(std::string_view path, bool isOn) { setState(path, isOn ? LookState::On : LookState::Off); }

namespace {

// A button's state is shown by the sprite it refers to, which need not be the one on its own node.
Handle<Sprite> lookOf(const Node& target) {
  const auto button = target.find<Button>();
  return button ? button->sprite() : target.get<Sprite>();
}

}  // namespace

void View::setState(std::string_view path, LookState state) { lookOf(*get(path))->setState(state); }

// A state other than On reads as false, not just Off.
bool View::isOn(std::string_view path) const { return lookOf(*get(path))->state() == LookState::On; }

void View::onTap(Node& target, std::function<void()> handler) {
  onClick(target, [handler = std::move(handler)] {
    playButtonSound();
    handler();
  });
}

}  // namespace pelundo
