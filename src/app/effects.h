#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"

namespace pelundo {

class Label;

/// Runs the template of an effect for a while, and then destroys it.
class ParticleMovie final : public Component {
 public:
  float scaleSize = 0;  ///< 0 keeps the template's size.
  float destroyTime = 1;

 private:
  void onStart() override;
  void onUpdate() override;
};

namespace IncClass {

/// Plays an effect over all windows, with a sound unless that is empty.
void loadParticleMovie(std::string_view movieName, std::string_view sound, float scale, float seconds);

/// Rolls a label from `nowNum` to `nowNum + changeNum`, in the colour code `color` if there is one.
void changeNumMovie(Label& label, int nowNum, int changeNum, const std::string& color = {});

}  // namespace IncClass
}  // namespace pelundo
