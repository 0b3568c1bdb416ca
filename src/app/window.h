#pragma once

// What every window's source needs: its base, the reach of other windows by type, texts and the connection. Rows,
// questions and tips, sounds and the names of windows are included by the sources that use them.

#include "app/base_ui.h"
#include "app/class_name.h"
#include "app/windows.h"
#include "config/texts.h"
#include "net/net.h"

namespace pelundo {

namespace IncClass {
/// For replies that nobody handles: tips a `result` above 0.
void getResult(const Message& reply);
/// True for 0. Any other result is tipped.
bool getBackResult(int result);
}  // namespace IncClass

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
