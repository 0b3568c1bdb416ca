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

// Notices that must lie across a card meet its edges: over the recruitment board's fourth card, with its button above
// them and the backdrop behind, they move 8 px left to cover its left edge and 13 px up to keep within its foot, where
// they left a strip of its edge beside them and hung below it. A move that would bring the first notice over more of
// anything else, or off the screen, is not made; nor is one of more than the sliver.
TEST(NudgeToEdges, MeetsTheEdgesOfTheCardThatItLiesAcross) {
  const Rect screen{{0, 0}, {1334, 750}};
  const InPlay backdrop{screen, kPictureWeight};
  const InPlay card{{{1032, 80}, {1272, 646}}, kPictureWeight};
  const InPlay button{{{1048, 447}, {1256, 499}}, 4};
  const Rect box{{1040, 503}, {1328, 659}};
  const struct {
    const char* what;
    std::vector<InPlay> inPlay;
    Rect box;
    Vec2 nudge;
  } cases[] = {
      {"over the card's foot", {backdrop, card, button}, box, {-8, -13}},
      {"a control just above the card's foot", {backdrop, card, button, {{{1048, 596}, {1256, 604}}, 4}}, box, {-8, 0}},
      {"the card 20 px further left", {backdrop, {{{1020, 80}, {1260, 646}}, kPictureWeight}}, box, {0, -13}},
      {"a box at the screen's edge",
       {backdrop, {{{1032, 80}, {1340, 646}}, kPictureWeight}},
       {{1046, 503}, {1334, 659}},
       {-14, -13}},
      {"a card whose near edge would take the box off the screen",
       {backdrop, {{{1050, 80}, {1333, 646}}, kPictureWeight}},
       {{1040, 503}, {1330, 659}},
       {3, -13}},
      {"only the backdrop", {backdrop}, box, {0, 0}},
  };
  for (const auto& test : cases) {
    const Rect first{{test.box.min.x, test.box.max.y - 52}, test.box.max};
    const Vec2 nudge = nudgeToEdges(test.box, first, test.inPlay, 16, screen);
    EXPECT_EQ(nudge.x, test.nudge.x) << test.what;
    EXPECT_EQ(nudge.y, test.nudge.y) << test.what;
  }
}

}  // namespace
}  // namespace pelundo
