/*
 * Places, turns and widens a node to reach from one point towards another.
 */
#include "ui/stretched_line.h"

#include "engine/node.h"

namespace pelundo {

void stretchLine(Node& line, Vec2 from, Vec2 to, float longest) {
  line.setPosition(from);
  line.setRotation(angleOf(to - from));
  line.setWidth(std::min(glm::distance(from, to), longest));
}

}  // namespace pelundo
