#pragma once

#include <string>

/// The screen, its zoom and the scene on it.
namespace pelundo::Common {

inline int ScreenWidth = 1334;  ///< The screen's size in design pixels.
inline int ScreenHeight = 750;
inline int ScreenPx = 375;  ///< Half of ScreenHeight.

/// The zoom: the interface camera's size, and the scale that keeps every window the same on screen.
inline float mapSize = 1;
inline float preMapSize = 1;  ///< The zoom to restore on returning to the map.

inline std::string PreScence;
inline std::string NowLoadScene = "City";
inline std::string ReadyLoadScene;

/// The window last made by Main::OpenWindow. Asking for it again does nothing until a window is destroyed.
inline std::string NowWin;

inline bool isShowEffect = true;  ///< Battle effects are shown.
inline bool isFirstLoad = true;
inline bool isInitSysWin = true;  ///< The HUD has yet to send its entry requests.

}  // namespace pelundo::Common
