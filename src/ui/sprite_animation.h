#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace pelundo {

class Sprite;
struct Sequence;

/// Shows a sequence of pictures (an effect or a clip) in its node's sprite. It pauses while hidden.
class SpriteAnimation final : public Copyable<SpriteAnimation> {
 public:
  /// Plays the sequence from its first frame, unless it is playing already.
  void play(std::string_view name);
  void restart();
  /// Stays on the present frame.
  void stop() { playing_ = false; }
  bool isPlaying() const { return playing_; }

  /// The length of one pass.
  float seconds() const;

  bool loop = true;
  /// 0 keeps the sequence's own rate.
  float framesPerSecond = 0;
  /// Runs when a pass that does not loop has ended.
  Callback<> onDone;

 private:
  void onUpdate() override;
  float rate() const;
  void showFrame();
  Sprite& sprite();

  std::string name_;
  const Sequence* sequence_ = nullptr;
  double elapsed_ = 0;
  bool playing_ = false;
  /// The node's sprite, found once: a battle shows thousands of frames a second.
  Handle<Sprite> sprite_;
};

}  // namespace pelundo
