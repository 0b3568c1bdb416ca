#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/contracts/quests.h"
#include "app/window.h"
#include "support/geometry.h"

namespace pelundo {

class Label;
class Node;

/// The tutorial's overlay, over every scene and window but under the questions. It walks through the rows of one
/// group of new_guide_config: a text with a portrait, a frame and an arrow on a control of another window, and then a
/// tap, a press that it passes on to that control, or something done elsewhere, to go on. Every row shown is told to
/// the server.
///
/// It is no BaseUI window: it has no fade, and it goes at once.
class NewGuideWin final : public PlainWindow<NewGuideWin>, public INewGuideWin {
 public:
  NewGuideWin();

  bool isGuiding() const override;
  Handle<Node> moveMarker() const override { return battlePlaceMovie; }
  /// Shows the row that the progress names. While a row is shown the progress already names the one after it, so a
  /// call then moves on.
  void sendGetNextSetp() override;
  void battleEnded() override;
  /// Ends the tutorial: the progress goes to 0 and the overlay goes.
  void endTutorial();

  /// The control at `comName` in the place `winName`: the base, the map, the battle, its HUD, or a window.
  static Handle<Node> getComponent(std::string_view winName, std::string_view comName);
  /// One pass of the loop that keeps the marks on their target.
  void follow();

  /// The base's nameplates, which the marks keep clear of.
  static constexpr std::string_view kBaseNameplate = "buildName";
  /// A building's picture on the base, which the box leaves in sight where it can.
  static constexpr std::string_view kBuildingPicture = "buildBt";

  /// The follow loop shows the marks now.
  bool isShowNewGuide = false;
  /// The control of the last click row, which a press on the frame clicks.
  Handle<Node> funBt;
  /// Seconds until the row moves on by itself.
  int _autoTimeNum = kAutoSeconds;

 private:
  static constexpr int kAutoSeconds = 10;
  /// How long a row that came by itself ignores the player's presses: one made then was meant for the row before,
  /// which went while the finger was on its way (a player who sees a row click itself for him taps it some 0.6 s
  /// later), and nobody reads a row and answers it so quickly.
  static constexpr double kUnreadSeconds = 1;
  enum class Loop { None, Click, Highlight };

  void created() override;
  void started() override;
  void destroyed() override;
  void requestData(const ServerData& frame) override;

  static bool hasText(const new_guide_config& row);
  void doNewGuide(int stepSort, int nowStep, int nextStep, bool isFirst);
  void reLoad();
  void getNextStep();
  void report(int step, int stepSort);
  void placeMoveMarker(const new_guide_config& row);
  void showClickAnimation(const new_guide_config& row);
  void goToPlace(const new_guide_config& row);
  /// A row that waits for a tap or a press on its control: the hand points at it, and follows it. False when the
  /// control is not there yet, and the row is tried again shortly.
  bool pointAtControl(const new_guide_config& row);
  /// A row that only tells: its control, if it has one, is lit. False as above.
  bool highlightControl(const new_guide_config& row);
  /// The text box, when the row has a text.
  void showTextBox(const new_guide_config& row);
  /// The box at a width: its plate, its speaker and her halo, and its words.
  void fitTextBox(float width);
  /// The plate, the speaker and the halo alone, which are what the box hides.
  void sizeTextBox(float width);
  /// How large the speaker is drawn in a box of a width: whole in the whole box, smaller in a narrowed one.
  float portraitScale(float width) const;
  /// Where the words begin in a box of a width, from its middle, and how wide they may run.
  std::pair<float, float> wordsAcross(float width) const;

  // new_guide_box.cpp
  /// Puts the text box at its row's place, or, where it would lie there over the row's marks, where they show.
  void placeTextBox();
  /// The place for the box at its present size, by the marks and the sights.
  Vec2 bestTextBoxPlace(const std::vector<Rect>& marks, const std::array<std::vector<Rect>, 3>& sights) const;
  /// How many of the marks, and of each of the sights, the box at its present size hides at a place.
  std::array<std::size_t, 4> hiddenAt(Vec2 place, const std::vector<Rect>& marks,
                                      const std::array<std::vector<Rect>, 3>& sights) const;
  /// The row's words fit in a box of a width.
  bool wordsFit(float width);
  /// The box's width that the row gives it.
  float ownBoxWidth(const new_guide_config& row) const;
  /// The plate and the speaker who rises above it, about the box's place.
  std::vector<Rect> textBoxParts() const;
  /// Where the animated picture stands from the middle of the text box.
  Vec2 haloOffset() const;
  /// The frame, the area frame, the arrow's reach, the tapping hand and the move marker that show, in the overlay.
  std::vector<Rect> marksInView() const;
  /// What the box keeps in sight where it can, in the overlay, first to last, of what shows on the screen: for a row
  /// in a window, the window's texts; for a row on the map, the map's objects and their names, then the HUD's buttons
  /// and texts; for any other, the HUD's buttons and texts, then the names of the base's buildings and the map's
  /// objects, then their pictures.
  std::array<std::vector<Rect>, 3> sightsInView() const;
  void scrollBaseTo(const new_guide_config& row, Node& target);
  void setFrameAlpha(const new_guide_config& row);

  // Input
  void doSomething(bool down);
  void clickCloseWin(bool down);
  void autoTimer();
  void checkIsMoveTargetPlaceTimer();
  void exitNewGuideWin();
  void hideMarks();
  /// At the end of its count the row moves on: its frame clicks or lights its control, or its catcher is tapped.
  bool movesOnByItself() const;
  void showCount();
  /// The player's press, true, or its release, false, is one that the row on screen ignores: the press came before
  /// the row could be read, and so does its release.
  bool isUnread(bool down);

  // new_guide_follow.cpp
  void startFollow(Loop loop, bool hasSize, Handle<Node> target);
  void stopFollow();
  /// A row that only tells keeps its box off what comes under it, as the ground glides or the screen changes size.
  void keepTextBoxPlaced();
  void followClick();
  void followHighlight();
  bool isCovered() const;
  /// A window stands over the base, the map and the HUD, and hides what they show.
  static bool isSceneCovered();
  static bool isOpenBesides(std::span<const std::string_view> companions);
  void hideAll();
  void placeFrameOn(const Node& target, const Rect& box);
  void placeArea(const Node& target);
  void placeArrow(Vec2 size);
  void placeClearOfNames(Node& arrow, Vec2 edge, Vec2 middle, Vec2 size);
  /// The names, on screen, that the arrow keeps clear of where it can.
  std::vector<Rect> namesBesideArrow() const;
  /// The screen that an arrow's glow and glyph take, as far as their bounce carries them; or only what they draw.
  static Rect reachOf(const Node& arrow, bool isDrawnOnly = false);

  Handle<Node> clickBox;
  Handle<Node> clickFrame;
  Handle<Node> newGuideBg;
  Handle<Node> newGuideActImg1;
  Handle<Node> tipMovie;
  Handle<Label> newGuideInfo;
  Handle<Label> retimeLab;
  Handle<Node> exitBt;
  /// Up, down, left and right.
  std::array<Handle<Node>, 4> arrows;

  bool isClick = false;
  bool isLock = false;
  Handle<Node> clickMovie;
  Handle<Node> battlePlaceMovie;
  Handle<Node> targetRig;

  Loop loop_ = Loop::None;
  Handle<Node> followed_;
  /// The arrow stands at the edge of the target; without a size, at its middle.
  bool hasFollowedSize_ = false;
  /// Until when the row that came by itself ignores presses, by the stage's clock.
  double unreadUntil_ = 0;
  bool ignoresRelease_ = false;
  /// The finger holds a press row's control: its arrow goes, off what the control shows while it is held, as a
  /// skill's tip above its button.
  bool isHeld_ = false;
  /// The text box and the speaker's portrait as the layout draws them; a row may make the box narrower.
  Vec2 fullBox_{0};
  Vec2 fullPortrait_{0};
  Vec2 fullHalo_{0};
  /// What the text box was last placed by, and where and how wide it stood then.
  struct TextBoxPlacing {
    std::vector<Rect> marks;
    std::array<std::vector<Rect>, 3> sights;
    Vec2 screen{0};
    Vec2 standing{0};
    float width = 0;
    bool hasHalo = false;
    std::string words;
    bool operator==(const TextBoxPlacing&) const = default;
  };
  TextBoxPlacing placedBy_;
  /// Whether the row's words fit the boxes of each width, as they were set at it.
  struct WordsFit {
    std::string words;
    std::vector<std::pair<float, bool>> byWidth;
  };
  WordsFit wordsFit_;
};

}  // namespace pelundo
