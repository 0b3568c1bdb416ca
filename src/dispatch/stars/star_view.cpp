#include "dispatch/stars/star_view.h"

#include "app/state/screen.h"
#include "engine/node.h"
#include "engine/panel.h"

namespace pelundo {

void fitStarView(Node& serverBox, float topBar, float bottomBar) {
  const float zoom = Common::mapSize;
  serverBox.get<Panel>()->clips = true;
  serverBox.setSize(Vec2(Common::ScreenWidth, Common::ScreenHeight - topBar - bottomBar) * zoom);
  serverBox.setPosition(Vec2(0, (bottomBar - topBar) / 2) * zoom);
}

}  // namespace pelundo
