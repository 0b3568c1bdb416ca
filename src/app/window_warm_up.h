#pragma once

#include <memory>
#include <string>

#include "engine/component.h"
#include "engine/idle_work.h"
#include "engine/worker.h"
#include "support/list.h"
#include "ui/templates.h"

namespace pelundo {

/// Once the player has arrived in the base, builds the templates of the windows ahead, and then those of the rows that
/// the windows' own layouts hold, in frames that have nothing else to do, so that a window's first opening costs no
/// more than its later ones. A thread beside the frames writes each template out, and frames lay them out in steps,
/// each frame as many steps as fit a few milliseconds. In such frames after a window has gone, or while none has come
/// or gone for a while, and where it lays out nothing, it lets the main loop make ahead the large textures that windows
/// took. Only while frames are shown: a scripted run opens few windows, and would pay for all of them.
class WindowWarmUp final : public Component {
 public:
  WindowWarmUp();
  ~WindowWarmUp() override;

  /// The templates that the last frame laid out, wholly or in part, for measuring.
  const List<std::string>& lastReadied() const { return readied_; }
  /// How many templates are still to be got ready; -1 before the first idle frame.
  int remaining() const { return names_.empty() ? -1 : names_.size() - finished_; }

  /// What a frame spends at most on laying out templates, in seconds.
  static constexpr double kBuildingPerFrame = 0.004;

 private:
  struct Mailbox;

  void onUpdate() override;
  bool isIdle() const;
  /// Notes whether a window came or went since the last frame, and tells whether the screen is at rest.
  bool isAtRest();
  /// Keeps the thread writing out the next few templates, and queues what it has written for laying out.
  void expandAhead();
  /// Takes a step of laying out the template, and tells whether more remain.
  bool layOut(const std::string& name, templates::Preloading* preloading);

  List<std::string> names_;
  /// Of `names_`, those given to the thread so far, and those laid out or found built.
  int posted_ = 0;
  int finished_ = 0;
  List<std::string> readied_;
  IdleWork building_;
  std::shared_ptr<Mailbox> mailbox_;
  int windows_ = -1;
  int framesUnchanged_ = 0;
  bool wentLast_ = false;
  /// Last, so that it goes first, before what its jobs leave their work in.
  std::unique_ptr<Worker> worker_;
};

}  // namespace pelundo
