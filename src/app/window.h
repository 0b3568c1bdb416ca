#pragma once

// What a window's source needs: its base, the other windows, its rows, sounds, tips, texts and the connection.

#include "app/base_ui.h"
#include "app/dialogs.h"
#include "app/rows.h"
#include "app/sound.h"
#include "app/windows.h"
#include "config/texts.h"
#include "net/net.h"

namespace pelundo {

/// Decodes a frame and calls the handler that takes its class, as `const recv_x&` or, to keep it, `Ref<recv_x>`.
/// Any other reply has its result shown.
template <class... Handlers>
void handle(const ServerData& frame, const Handlers&... handlers) {
  const Message reply = Net::recv(frame);
  if (!dispatch(reply, handlers...)) IncClass::getResult(reply);
}

/// The open window of class T, used like a Handle: it tests false while there is none, and reading it then throws.
template <class T>
struct InstanceOf {
  T* get() const { return opened<T>(); }
  explicit operator bool() const { return Windows::isOpen(className<T>()); }
  T& operator*() const { return static_cast<T&>(Windows::get(className<T>())); }
  T* operator->() const { return &**this; }
};

/// The base of a window: `class BagWin final : public Window<BagWin>`. The class is named like its template.
template <class Derived, class Base = BaseUI>
class Window : public Base {
 public:
  static constexpr InstanceOf<Derived> Instance{};

 protected:
  Window() : Base(className<Derived>()) {}
};

/// A window or scene view without the behaviour of BaseUI: no fade, no standard buttons, deaf to Escape and to
/// Main::refreshWin.
template <class Derived>
using PlainWindow = Window<Derived, WindowBase>;

}  // namespace pelundo
