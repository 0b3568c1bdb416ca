#include "ui/clear_place.h"

#include "engine/resources.h"
#include "widget_fixture.h"

namespace pelundo {
namespace {

class ClearPlace : public WidgetTest {
 protected:
  Sprite& picture(Vec2 size, Vec2 position) {
    Sprite& sprite = *addBox(stage.root(), "picture", size, position).attach<Sprite>();
    sprite.setPicture(&resources::addPicture("clear_place_plate", platform::Image(40, 20)));
    return sprite;
  }
  /// What lies in play for a notice of its own.
  std::vector<InPlay> found() {
    stage.runFrame();
    return inPlay(stage, *notice);
  }

  Handle<Node> notice = stage.root().addChild("notice");
};

// A bar that shows a figure is read as its text is: a place that hides a strip of it costs more than one that hides a
// larger part of a picture, and the notice that minds what is read goes over the picture, where the weighed sum alone
// would have it hide the bar.
TEST_F(ClearPlace, ANoticeLeavesABarThatShowsAFigureFreeBeforeAPicture) {
  picture({400, 100}, {0, 100});
  Sprite& bar = picture({100, 6}, {0, -100});
  bar.showsAmount = true;
  const std::vector<InPlay> inPlay = found();
  ASSERT_EQ(inPlay.size(), 2U);
  EXPECT_EQ(inPlay[0].weight, 1);
  EXPECT_EQ(inPlay[1].weight, kReadWeight);

  const Rect& plate = inPlay[0].box;
  const Rect& strip = inPlay[1].box;
  // Over a 50 by 100 part of the plate; over the bar's left 60 pixels, and as much of the empty screen beside it.
  const Rect places[] = {{plate.min, plate.min + Vec2(50, 100)}, {strip.min - Vec2(60, 0), strip.min + Vec2(60, 6)}};
  EXPECT_FLOAT_EQ(coverOf(places[0], inPlay), 5000);
  EXPECT_FLOAT_EQ(coverOf(places[1], inPlay), 60 * 6 * kReadWeight);
  EXPECT_FLOAT_EQ(readCoverOf(places[0], inPlay), 0);
  EXPECT_EQ(clearestPlace(places, inPlay), 1U);
  EXPECT_EQ(clearestToRead(places, inPlay), 0U);

  // A bar whose fill is only its look, as a route's dashes, weighs as a picture does.
  bar.showsAmount = false;
  EXPECT_EQ(found()[1].weight, 1);
  EXPECT_EQ(clearestToRead(places, found()), 1U);
}

}  // namespace
}  // namespace pelundo
