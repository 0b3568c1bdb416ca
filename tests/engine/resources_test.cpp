/*
 * Checks how art and sound are found by name, decoded, budgeted and freed, using small files
 * written at run time. Each test gets a temporary folder with a `page.png`. `addArt` then writes
 * an index beside it and registers the folder, and only after that do lookups by name reach its
 * pictures. A page decodes later, on `pixels()` or over several frames, so many tests drive time
 * by calling `resources::update` in a loop. The registered art is shared between tests, hence the
 * `test_` names and the slack in byte totals.
 */
#include "engine/resources.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <ranges>

#include "engine/draw_list.h"
#include "engine/picture_page.h"
#include "engine/sound.h"
#include "expected_faults.h"
#include "platform/device.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// One 8 by 4 page holds both pictures side by side: the first takes columns 0 to 3, the second
// columns 4 to 7. Several tests damage this text by replacing exact pieces of it, so its spelling
// and spacing matter.
constexpr const char* kIndex = R"({
  "pages": [{"file": "page.png", "width": 8, "height": 4, "large": true}],
  "pictures": {"test_blink_0": {"page": 0, "rect": [0, 0, 4, 4], "size": [2, 2]},
               "test_blink_1": {"page": 0, "rect": [4, 0, 4, 4], "size": [2, 2], "border": [1, 0, 0, 0.5]}},
  "sequences": {"test_blink": {"fps": 4, "frames": ["test_blink_0", "test_blink_1"]}},
  "aliases": {"test_lit": "test_blink_1"}})";

/// A PNG chunk: its length, type, data and check sum.
std::string pngChunk(std::string_view type, std::string_view data) {
  // The cast to `char` keeps only the low eight bits of each shift. For 60000, which is 0xEA60,
  // the bytes are 00 00 EA 60.
  const auto bigEndian = [](std::uint32_t value) {
    return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
                       static_cast<char>(value)};
  };
  // The check sum starts with all bits set and is inverted at the end, as PNG requires. It covers
  // the type and the data but not the length.
  std::uint32_t sum = 0xFFFFFFFF;
  for (const unsigned char byte : concat(type, data)) {
    sum ^= byte;
    // `0 - (sum & 1)` is all ones when the lowest bit is set and zero otherwise, so the polynomial
    // is mixed in only for a set bit. The shift binds before the `^`.
    for (int bit = 0; bit < 8; ++bit) sum = sum >> 1 ^ (0xEDB88320 & (0 - (sum & 1)));
  }
  return concat(bigEndian(data.size()), type, data, bigEndian(~sum));
}

/// A few bytes that claim a grey picture of 60000 by 60000 pixels.
std::string hugeSmallPng() {
  using namespace std::string_literals;
  // The `s` suffix takes the length from the literal, so the zero bytes inside stay. A plain C
  // string would end at the first one.
  return concat("\x89PNG\r\n\x1A\n"s, pngChunk("IHDR", "\0\0\xEA\x60\0\0\xEA\x60\1\0\0\0\0"s),
                pngChunk("IDAT", "\x78\x9C\x63\0\0\0\1\0\1"s), pngChunk("IEND", ""));
}

/// An asset folder of its own.
class Resources : public testing::Test {
 protected:
  Resources() {
    // This lookup comes before the asset folder is switched, so it still runs against the original
    // one.
    resources::findPicture("");
    // `page.png` and the index lie beside `assets`, not in it, which lets a test try to reach a
    // real file outside the asset folder.
    platform::device().assetFolder = folder.path() / "assets";
    platform::Image(8, 4, {9, 9, 9, 255}).savePng(folder.path() / "page.png");
  }
  // The body runs before the members are destroyed, so the device stops naming the temporary
  // folder while `folder` still exists.
  ~Resources() override {
    platform::device() = original;
    sound::reset();
  }

  // Throws `Failure` when the index is refused. It decodes no page, so a test may still overwrite
  // `page.png` after this call and before the first `pixels()`.
  void addArt(std::string_view index) {
    writeFileAtomically(folder.path() / "index.json", index);
    resources::addArtFolder(folder.path());
  }

  /// One silent sample of 8-bit mono.
  static std::string silence() {
    using namespace std::string_literals;
    return "RIFF\x26\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x44\xAC\0\0\x44\xAC\0\0\1\0\x08\0data\2\0\0\0\x80\x80"s;
  }

  TemporaryFolder folder;
  // Initialised before the constructor's body changes the device, so it holds the state to put
  // back.
  const platform::Device original = platform::device();
};

TEST_F(Resources, FindsPicturesAliasesAndSequencesAndReportsTheRest) {
  addArt(kIndex);
  const Picture* lit = resources::picture("test_lit");
  // The alias leads to the very same `Picture` object as the sequence's second frame, not to an
  // equal copy.
  ASSERT_EQ(lit, resources::sequence("test_blink")->frames.at(1));
  EXPECT_EQ(lit->area, (platform::PixelRect{4, 0, 4, 4}));
  EXPECT_EQ(lit->border.bottom, 0.5F);
  EXPECT_EQ(lit->page->pixels().at(7, 3).r, 9);

  // The `||` goes on only while each result is null, so all three lookups run. Just the last
  // reports a fault: an empty name is silent, and so is `findPicture` for an unknown one.
  EXPECT_FALSE(resources::picture("") || resources::findPicture("test_quiet") || resources::picture("test_loud"));
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("test_loud")));
}

// Pages of 8 by 4 pixels take 128 bytes each. Over the budget, those unused longest go first, even one used half a
// second ago, but never one asked for in the last tenth of a second.
TEST_F(Resources, DecodedPagesBeyondTheirBudgetGoUnusedLongestFirst) {
  std::vector<std::shared_ptr<PicturePage>> pages;
  for (int count = 0; count < 5; ++count)
    pages.push_back(std::make_shared<PicturePage>(folder.path() / "page.png", 8, 4));
  for (const auto& page : pages) page->pixels();
  // Passes `frames` frames in which only the pages in `used` are asked for. Ageing comes first, so
  // a page used in the last frame ends with no frame since its use.
  const auto age = [&](int frames, std::initializer_list<int> used) {
    for (int frame = 0; frame < frames; ++frame) {
      for (const auto& page : pages) page->age();
      for (const int index : used) pages[index]->prepare();
    }
  };
  // A page counts as decoded while it has bytes to free.
  const auto decoded = [&] {
    std::vector<bool> held;
    for (const auto& page : pages) held.push_back(page->freeableBytes() > 0);
    return held;
  };
  // After these 91 frames, pages 0 to 4 have gone unused for 91, 61, 31, 1 and 0 frames. That
  // gives each a distinct place in the order of freeing.
  age(30, {1, 2, 3, 4});
  age(30, {2, 3, 4});
  age(30, {3, 4});
  age(1, {4});
  EXPECT_EQ(pages[0]->freeableBytes(), 128);

  PicturePage::bound(pages, 5 * 128);
  EXPECT_THAT(decoded(), ElementsAre(true, true, true, true, true)) << "within the budget";
  PicturePage::bound(pages, 4 * 128);
  EXPECT_THAT(decoded(), ElementsAre(false, true, true, true, true));
  PicturePage::bound(pages, 3 * 128);
  EXPECT_THAT(decoded(), ElementsAre(false, false, true, true, true));
  // Even a budget of nothing leaves pages 3 and 4, 256 bytes in all, since recent use outranks the
  // budget.
  PicturePage::bound(pages, 0);
  EXPECT_THAT(decoded(), ElementsAre(false, false, false, true, true)) << "asked for in the last tenth of a second";
  EXPECT_EQ(pages[0]->pixels().at(7, 3).r, 9) << "decoded again when asked for";
}

// Each page is 1,024 by 2,048 pixels, 8 MiB decoded. Of three left unused, the two used last fit the budget.
TEST_F(Resources, EachFrameHoldsDecodedPagesToTheirBudget) {
  // All three pages name this one file, yet each decodes and counts its own 8 MiB.
  platform::Image(1024, 2048, {9, 9, 9, 255}).savePng(folder.path() / "tall.png");
  std::string pages, pictures;
  for (const int page : {0, 1, 2}) {
    pages += concat(page ? ", " : "", R"({"file": "tall.png", "width": 1024, "height": 2048})");
    pictures += concat(page ? ", " : "", R"("test_tall_)", page, R"(": {"page": )", page,
                       R"(, "rect": [0, 0, 1024, 2048], "size": [512, 1024]})");
  }
  addArt(concat(R"({"pages": [)", pages, R"(], "pictures": {)", pictures, R"(}, "sequences": {}, "aliases": {}})"));
  std::vector<PicturePage*> tall;
  for (const int page : {0, 1, 2}) tall.push_back(resources::picture(concat("test_tall_", page))->page.get());
  const auto frames = [](int count) {
    for (int frame = 0; frame < count; ++frame) resources::update(resources::Loading::Skip);
  };
  // Ten frames after each decoding leave the pages unused for 30, 20 and 10 frames, all past the
  // tenth of a second that would protect them. The 24 MiB exceed the budget, so the first goes.
  for (PicturePage* page : tall) {
    page->pixels();
    frames(10);
  }
  EXPECT_EQ(tall[0]->freeableBytes(), 0) << "unused longest";
  EXPECT_EQ(tall[1]->freeableBytes(), std::int64_t{8} << 20);
  EXPECT_EQ(tall[2]->freeableBytes(), std::int64_t{8} << 20);
  // Other tests' pages of a few bytes may be decoded beside them.
  EXPECT_GE(resources::decodedBytes(), std::int64_t{16} << 20);
  EXPECT_LT(resources::decodedBytes(), (std::int64_t{16} << 20) + 4096);
}

/// Pages of 1,024 by 2,048 pixels, 8 MiB decoded each: one more than decode side by side.
class PagesInTurn : public Resources {
 protected:
  static constexpr std::int64_t kPageBytes = std::int64_t{8} << 20;
  // Whole pages that fit the limit on decoding at once; the division drops any remainder.
  static constexpr int kSideBySide = PicturePage::kInTurnBytes / kPageBytes;

  PagesInTurn() {
    platform::Image(1024, 2048, {9, 9, 9, 255}).savePng(folder.path() / "tall.png");
    std::string pages, pictures;
    // The `<=` makes one page more than fits, so the last always has to wait its turn.
    for (int page = 0; page <= kSideBySide; ++page) {
      pages += concat(page ? ", " : "", R"({"file": "tall.png", "width": 1024, "height": 2048})");
      pictures += concat(page ? ", " : "", R"("test_turn_)", page, R"(": {"page": )", page,
                         R"(, "rect": [0, 0, 1024, 2048], "size": [512, 1024]})");
    }
    addArt(concat(R"({"pages": [)", pages, R"(], "pictures": {)", pictures, R"(}, "sequences": {}, "aliases": {}})"));
    for (int page = 0; page <= kSideBySide; ++page) pictures_.push_back(resources::picture(concat("test_turn_", page)));
    // Whatever earlier tests took in is no longer being taken in.
    frames(PicturePage::kFramesInUse + 1);
  }

  static void frames(int count) {
    for (int frame = 0; frame < count; ++frame) resources::update(resources::Loading::Skip);
  }
  // Looks without asking for any page, so taking this snapshot starts nothing.
  std::vector<bool> started() const {
    std::vector<bool> each;
    for (const Picture* picture : pictures_) each.push_back(picture->page->isStarted());
    return each;
  }

  std::vector<const Picture*> pictures_;
};

// The base asked for six pages in its first frame and held them all at once. The last page waits until those before
// it are in, and their hold is then short, so it comes a few frames later.
TEST_F(PagesInTurn, DecodeWhileThoseBeingTakenInHoldLessThanTheirShare) {
  // Asked in order, the first `kSideBySide` pages use up the share and the last is turned away.
  for (const Picture* picture : pictures_) picture->page->prepare();
  std::vector<bool> expected(kSideBySide + 1, true);
  expected.back() = false;
  EXPECT_EQ(started(), expected);
  // `pixels()` returns only once a page is decoded, so from here the wait of the last page depends
  // on frames passed and not on decoding speed.
  for (const Picture* picture : pictures_ | std::views::take(kSideBySide)) picture->page->pixels();

  PicturePage& last = *pictures_.back()->page;
  int frame = 0;
  // Each round passes one frame and asks again, as a drawn picture would. `frame` goes up after
  // the asking, so it ends as the number of rounds needed; the bound on it stops the loop if the
  // page never starts.
  for (; frame < PicturePage::kFramesInUse && !last.isStarted(); ++frame) {
    frames(1);
    last.prepare();
  }
  EXPECT_EQ(frame, PicturePage::kFramesInTurn + 1) << "taken in two frames before, the others no longer count";
  EXPECT_LE(resources::decodedBytes(), resources::kDecodedBudget + 4096) << "those beyond the budget went";
  EXPECT_EQ(last.pixels().at(0, 0).r, 9);
}

// A frame that waits for its pictures, and the pass that starts them for it, start every page side by side.
TEST_F(PagesInTurn, AFrameThatWaitsStartsThemAll) {
  const DrawState state{.clip = {{0, 0}, {100, 100}}};
  // Draws every picture into a new list and tells which pages have started by then. The order of
  // the two calls below matters: the first must leave the last page unstarted for the second to
  // start it.
  const auto draw = [&](bool onlyStarts) {
    DrawList list;
    list.setWaitsForPictures(false);
    list.setOnlyStartsPictures(onlyStarts);
    for (const Picture* picture : pictures_) list.picture(state, *picture, {{0, 0}, {10, 10}});
    return started();
  };
  std::vector<bool> inTurn(kSideBySide + 1, true);
  inTurn.back() = false;
  EXPECT_EQ(draw(false), inTurn);
  EXPECT_EQ(draw(true), std::vector<bool>(kSideBySide + 1, true));
}

TEST_F(Resources, ABrokenIndexOrPageIsRefusedNamingItsFile) {
  // Each pair turns a sound piece of the index into a broken one: a missing brace, a rectangle
  // reaching column 9 of 8, a page that is not listed, a rate of zero, and an alias to no picture.
  const std::pair<const char*, const char*> damages[] = {{"}}", "}"},
                                                         {"[4, 0, 4, 4]", "[5, 0, 4, 4]"},
                                                         {"\"page\": 0", "\"page\": 1"},
                                                         {"\"fps\": 4", "\"fps\": 0"},
                                                         {": \"test_blink_1\"", ": \"test_nothing\""}};
  for (const auto& [sound, broken] : damages) {
    const std::string index = replaceAll(kIndex, sound, broken);
    EXPECT_THAT([&] { addArt(index); }, ThrowsMessage<Failure>(HasSubstr("index.json"))) << broken;
  }
  // Looks the picture up afresh each time, so it decodes the page of the index added last.
  const auto decode = [] { resources::picture("test_lit")->page->pixels(); };
  // The rectangles still fit a page 80 wide, so the index is accepted and the mismatch shows only
  // when the real file, 8 wide, is decoded.
  addArt(replaceAll(kIndex, "\"width\": 8", "\"width\": 80"));
  EXPECT_THAT(decode, ThrowsMessage<std::exception>(HasSubstr("page.png")));
  addArt(kIndex);
  writeFileAtomically(folder.path() / "page.png", "no picture");
  EXPECT_THAT(decode, ThrowsMessage<std::exception>(HasSubstr("page.png")));
  addArt(kIndex);
  writeFileAtomically(folder.path() / "page.png", hugeSmallPng());
  // The size is compared with the index, so the message gives both. At four bytes a pixel the
  // claimed picture would need 14.4 billion bytes.
  EXPECT_THAT(decode,
              ThrowsMessage<std::exception>(HasSubstr("page.png is 60000x60000, not the 8x4 that its index gives")));
}

TEST_F(Resources, APageIsKnownOpaqueOnceDecodedAndNotBefore) {
  addArt(kIndex);
  const std::shared_ptr<PicturePage> page = resources::picture("test_lit")->page;
  EXPECT_FALSE(page->isOpaque());
  page->pixels();
  EXPECT_TRUE(page->isOpaque());
  platform::Image holed(8, 8, {9, 9, 9, 255});
  // One pixel a single step below full opacity is enough to make the page not opaque.
  holed.at(7, 7).a = 254;
  EXPECT_FALSE(resources::addPicture("test_holed", std::move(holed)).page->isOpaque());
}

// Asked before its page is decoded, a picture's opaque part and middle are those of its pixels: the answer is kept, so
// one taken from pixels not yet there would stay wrong.
TEST_F(Resources, APicturesOpaquePartAndMiddleAreThoseOfItsPixelsThoughAskedBeforeDecoding) {
  // Clear but for a square of four pixels in the first picture, the lower right of them four-fifths opaque.
  std::vector<platform::Pixel> pixels(8 * 4, {0, 0, 0, 0});
  // A pixel's index is `y * 8 + x`, so 9, 10, 17 and 18 are (1, 1), (2, 1), (1, 2) and (2, 2), the
  // centre of the first 4 by 4 picture.
  for (const int at : {9, 10, 17}) pixels[at] = {9, 9, 9, 255};
  pixels[18] = {9, 9, 9, 204};
  png_image png{.version = PNG_IMAGE_VERSION, .width = 8, .height = 4, .format = PNG_FORMAT_RGBA};
  ASSERT_TRUE(png_image_write_to_file(&png, (folder.path() / "page.png").c_str(), 0, pixels.data(), 0, nullptr));
  addArt(kIndex);
  const Picture& picture = *resources::picture("test_blink_0");
  // Guards the point of the test: the questions below must come before any decoding has begun.
  ASSERT_FALSE(picture.page->isStarted());
  // Columns and rows 1 and 2 of 4 run from 1/4 to 3/4. The middle falls on pixel (2, 2), whose
  // alpha of 204 out of 255 is 0.8.
  EXPECT_EQ(opaquePart(picture), (Rect{{0.25F, 0.25F}, {0.75F, 0.75F}}));
  EXPECT_FLOAT_EQ(middleOpacity(picture), 0.8F);
  const Picture& clear = *resources::picture("test_blink_1");
  // A picture with nothing opaque in it answers with the whole picture, not with an empty
  // rectangle.
  EXPECT_EQ(opaquePart(clear), kWholePicture);
  EXPECT_FLOAT_EQ(middleOpacity(clear), 0);
}

TEST_F(Resources, ALoadCallsBackLaterUnlessItsRequesterHasGone) {
  addArt(kIndex);
  Tracked staying;
  auto leaving = std::make_unique<Tracked>();
  std::vector<std::string> arrived;
  const auto note = [&](const Picture* picture) { arrived.push_back(picture->name); };
  resources::loadPicture("test_blink_0", {leaving.get(), note});
  resources::loadPicture("test_blink_1", {&staying, note});
  leaving.reset();
  // Nothing is called back from within `loadPicture`; callbacks come only out of `update`.
  EXPECT_TRUE(arrived.empty());
  while (arrived.empty()) resources::update(resources::Loading::Decode);
  // Both pictures share a page, so one more update gives the departed requester's callback its
  // chance to appear if it had not been dropped.
  resources::update(resources::Loading::Decode);
  EXPECT_THAT(arrived, ElementsAre("test_blink_1"));
}

TEST_F(Resources, APageIsFreedWhenUnusedAndDecodedAgainWhenNext) {
  addArt(kIndex);
  PicturePage& page = *resources::picture("test_blink_0")->page;
  EXPECT_EQ(page.pixels().at(0, 0).r, 9);
  // The new colour tells the two cases apart: red 9 means the kept pixels, red 5 a fresh decoding
  // of the file.
  platform::Image(8, 4, {5, 5, 5, 255}).savePng(folder.path() / "page.png");
  resources::update(resources::Loading::Decode);
  EXPECT_EQ(page.pixels().at(0, 0).r, 9);
  // 601 frames, just over ten seconds at 60 a second. The page is far too small to go for the
  // budget, so its age alone frees it.
  for (int frame = 0; frame <= 10 * 60; ++frame) resources::update(resources::Loading::Decode);
  EXPECT_EQ(page.pixels().at(0, 0).r, 5);
}

TEST_F(Resources, AFrameThatDoesNotWaitDrawsAPictureOnceItIsDecoded) {
  addArt(kIndex);
  const Picture& picture = *resources::picture("test_blink_1");
  DrawList list;
  list.setWaitsForPictures(false);
  const DrawState state{.clip = {{0, 0}, {100, 100}}};
  int frames = 0;
  // The list is cleared each round, so it holds one frame's vertices. It stays empty until the
  // page is decoded, and more than a single quad's four then shows that both calls drew.
  for (; list.vertices().empty(); ++frames) {
    list.clear();
    list.picture(state, picture, {{0, 0}, {10, 10}});
    list.sliced(state, picture, {{0, 0}, {10, 10}});
  }
  EXPECT_GT(list.vertices().size(), 4) << "the sliced copy is drawn too";
  EXPECT_TRUE(picture.page->prepare());
  EXPECT_GE(frames, 1);
}

TEST_F(Resources, ANameNeverLeavesTheAssetFolder) {
  writeFileAtomically(folder.path() / "assets/tables/a.json", "[]");
  EXPECT_EQ(resources::readFile("tables/a.json"), "[]");
  // A step up to the parent, an absolute path, a folder, and a name with a zero byte inside. The
  // explicit length of 15 keeps that byte and the `x` after the 13 letters; cut at the zero, the
  // name would match the file that exists.
  for (const std::string& name : {std::string("../page.png"), (folder.path() / "page.png").string(),
                                  std::string("tables"), std::string("tables/a.json\0x", 15)}) {
    EXPECT_EQ(resources::readFile(name), std::nullopt) << name;
  }
}

TEST_F(Resources, SoundPlaysByNameWithOrWithoutADevice) {
  writeFileAtomically(folder.path() / "assets/sound/click.wav", silence());
  writeFileAtomically(folder.path() / "assets/sound/city.wav", silence());
  for (const char* driver : {"nonexistent", "dummy"}) {
    // Set before the speaker opens, because SDL reads the driver's name from the environment at
    // that point. The first name matches no driver; `dummy` is SDL's own silent one.
    setenv("SDL_AUDIODRIVER", driver, 1);
    sound::reset();
    sound::openSpeaker();
    sound::stop(sound::play("click", 1, true));
    EXPECT_TRUE(sound::playMusic("city"));
    sound::update(1);
    // A track that cannot be found leaves the current one in place, is not listed as played, and
    // reports one fault.
    EXPECT_FALSE(sound::playMusic("unknown"));
    EXPECT_EQ(sound::musicName(), "city");
    EXPECT_THAT(sound::played(), ElementsAre("click", "city"));
    EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("unknown")));
  }
  // A file that exists but holds no sound is reported as a fault naming the file, and `play` does
  // not throw.
  writeFileAtomically(folder.path() / "assets/sound/noise.wav", "no sound");
  sound::play("noise");
  EXPECT_THAT(takeFaults(), ElementsAre(HasSubstr("noise.wav")));
}

}  // namespace
}  // namespace pelundo
