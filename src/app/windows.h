#pragma once

// Reaching windows. By name for "open it", "is it open", "refresh it" and "close it"; by type for anything else.
// A type is a window's class, or its contract (app/contracts/) when the class lies in a later folder.
// The pointers are for use on the spot: keep a Handle, or look the window up again.

#include <functional>
#include <string_view>

#include "app/class_name.h"
#include "app/window_base.h"

namespace pelundo {

namespace Windows {

/// The open window, or null. A window is open from its creation to its destruction, also while it is hidden.
WindowBase* find(std::string_view name);
/// The same, but throws while it is closed.
WindowBase& get(std::string_view name);
inline bool isOpen(std::string_view name) { return find(name) != nullptr; }
/// Open, and not hidden.
bool isActive(std::string_view name);

// These do nothing while the window is closed.
void refresh(std::string_view name);
void close(std::string_view name);
void setActive(std::string_view name, bool isShown);

/// The open window of this name through a contract that several windows share, or null.
template <class Interface>
Interface* as(std::string_view name) {
  return dynamic_cast<Interface*>(find(name));
}

/// The open window, else a new one made at once, past the rules of `openWindow`. Null when it has no class.
WindowBase* create(std::string_view name);

/// Makes the window from its template as the last child of `parent`, a part of the window that holds it, and gives
/// it. It is the newest of its name and goes with `parent`. Null when it has no class.
WindowBase* place(std::string_view name, Node& parent);

}  // namespace Windows

/// Opens a window. Some are made before this returns, the others a few frames later, and many ignore a request while
/// they are open: app/window_rules.cpp lists them. `setUp` gets the window as soon as there is one: now or, after a
/// background load, between its creation and its start. It never runs when the request is refused.
void openWindow(std::string_view name, std::function<void(WindowBase&)> setUp = {});

/// Switches to "Main", "City", "Map" or "Battle" through the loading window.
void openScene(std::string_view name);

template <class T>
constexpr std::string_view windowName() {
  if constexpr (std::is_base_of_v<WindowBase, T>) {
    return className<T>();
  } else {
    return T::window;
  }
}

/// The open window, or null: `if (auto* hud = opened<ISysWin>()) hud->showSystemButton();`
template <class T>
T* opened() {
  return Windows::as<T>(windowName<T>());
}

/// The window while it is open and not hidden, or null.
template <class T>
T* shown() {
  return Windows::isActive(windowName<T>()) ? opened<T>() : nullptr;
}

/// Opens the window and gives it; null when it is still loading or was refused.
template <class T>
T* openWindow() {
  openWindow(windowName<T>());
  return opened<T>();
}

/// Opens the window and sets it up, however it loads. `setUp` may run later, so let it capture values only:
///
///     openWindow<IChessWin>([toolId](auto& chess) { chess.fbToolId = toolId; });
template <class T, class SetUp>
void openWindow(SetUp setUp) {
  openWindow(windowName<T>(), [setUp](WindowBase& window) { setUp(dynamic_cast<T&>(window)); });
}

/// The open window, else as `openWindow`.
template <class T>
T* ensureWindow() {
  T* window = opened<T>();
  return window ? window : openWindow<T>();
}

/// As `Windows::place`: a panel of a later folder inside a window of yours, such as a room's chat on its "chatBox":
///
///     placeWindow<ITeamChatWin>(*get("AnchorBottomLeft/chatBox"));
template <class T>
T* placeWindow(Node& parent) {
  return dynamic_cast<T*>(Windows::place(windowName<T>(), parent));
}

/// As `Windows::create`: for tips, questions and the wait overlay.
template <class T>
T* createWindow() {
  return dynamic_cast<T*>(Windows::create(windowName<T>()));
}

namespace IncClass {

/// Closes the features' windows. The HUDs, the base, the tutorial, tips and questions stay.
void closeAllWin();
/// Refreshes the windows that show how many of some goods the player holds.
void refreshWinItem();
/// The click of a box's close button: hides the button's parent.
void closeMiniWin(Node& button);

}  // namespace IncClass
}  // namespace pelundo
