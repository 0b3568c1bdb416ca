#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "net/server_data.h"
#include "support/ref.h"

namespace pelundo {

class Camera;
class SkyBox;
struct Goods;

/// The root of the scene "Main", which outlives every other scene. Windows are its children. It starts the client,
/// runs the server's frames one per fixed step, and keeps the interface in step with the screen and the zoom.
/// Returning to the login makes a new one, and the loading window then destroys the old.
class Main final : public Component {
 public:
  /// The newest one.
  static inline Handle<Main> Instance;

  using GUITask = Callback<const ServerData&>;
  /// Queues a frame for its handler. One runs at each fixed step, in the order of arrival.
  void AddServerTask(GUITask task, ServerData frame);
  int queuedFrames() const { return static_cast<int>(TaskQueue.size()); }
  /// The handler of the frames that no window owns. Features add to it through `onPush`.
  void requestData(const ServerData& frame);

  /// Refreshes every open window, and recolours the map objects that belong to a camp.
  void refreshWin(bool isRefresh, bool isRefreshMapItem);
  /// Gives every window the scale that keeps its size on screen at the zoom Common::mapSize.
  void setScale();

  /// The parent of effects that play above the windows.
  Handle<Node> movieLayer;
  Handle<Camera> mainCamera;
  Handle<Camera> SkyBoxCamera;
  Handle<SkyBox> skyBox;
  /// The grid in which notices of received goods appear.
  Handle<Node> tipsGoodsList;

  // Waiting to be announced, oldest first.
  List<Ref<Goods>> getGoodsMovieList;
  List<std::string> leagueHelpList;

  /// Seconds until the one-line chat is cleared.
  int chatTime = 0;
  /// False while the connection is being tested; the heartbeat's reply sets it.
  bool isSocketConnect = false;
  /// A window is loading in the background.
  bool isLockLoad = false;

 private:
  struct UIQueue {
    GUITask task;
    ServerData frame;
  };

  void onCreate() override;
  void onStart() override;
  void onStep() override;
  void onUpdate() override;

  void makeWayForSuccessor();
  void showLoginWin();
  void watchScreen();
  void watchFocus();
  void updateHuds();

  std::deque<UIQueue> TaskQueue;
  bool hadFocus = true;
};

namespace IncClass {
/// Ends the program.
void exitGame();
}  // namespace IncClass

}  // namespace pelundo
