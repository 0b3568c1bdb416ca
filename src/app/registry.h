#pragma once

// What a feature's registration (its feature.cpp) is written with:
//
//     registerWindows<BagWin, HelpWin>();
//     registerScene<Map>();
//     onPush(getMapInfo, deleteMapItem);
//     provide<IMapItems>(std::make_unique<MapItems>());

#include <functional>
#include <memory>
#include <string_view>

#include "app/class_name.h"
#include "app/contract.h"
#include "app/pushes.h"
#include "app/window_base.h"

namespace pelundo {

using WindowFactory = std::unique_ptr<WindowBase> (*)();

void registerWindow(std::string_view name, WindowFactory factory);
/// Null when no feature has registered the name.
WindowFactory findWindowFactory(std::string_view name);
/// The names of all registered windows, in alphabetical order.
List<std::string> registeredWindows();

template <class... Classes>
void registerWindows() {
  (registerWindow(className<Classes>(), [] { return std::unique_ptr<WindowBase>(new Classes); }), ...);
}

/// `build` makes the scene's nodes under the stage's root. They last until the next scene loads.
void registerScene(std::string_view name, std::function<void(Node& root)> build);
/// A scene that is the template of this name, run by the class that `factory` makes.
void registerScene(std::string_view name, WindowFactory factory);

template <class Class>
void registerScene() {
  registerScene(className<Class>(), WindowFactory{[] { return std::unique_ptr<WindowBase>(new Class); }});
}

/// Lets the phone's host call `handler` by name.
void onHostCall(std::string_view method, std::function<void(const std::string& argument)> handler);
/// A call from the host. False when nothing has that name.
bool callFromHost(std::string_view method, const std::string& argument);

/// Lets a feature get ready, once the player has arrived and the windows are being got ready ahead, what its windows
/// would otherwise make as they first open and their templates do not hold, such as the textures of large pictures
/// that they show (`expectLargePictures`).
void onWarmUp(std::function<void()> ready);
/// Runs what the features asked to get ready ahead.
void warmUpFeatures();

/// Forgets every window class, push handler, service and host call.
void clearRegistry();

}  // namespace pelundo
