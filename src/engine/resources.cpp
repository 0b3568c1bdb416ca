/*
 * Holds pictures, sequences and their pages in one shared library and hands out pointers into it.
 * Lookups and additions go through `library()`, which first reads the shipped art index; per-frame
 * upkeep and measuring use `bareLibrary()`, which does not set that reading off. An index is read
 * pages first, then pictures, aliases and sequences, because each refers to what came before it.
 * Loads wait in a queue until `update` finds their page decoded, calls back, and then frees
 * decoded pages beyond the budget.
 */
#include "engine/resources.h"

#include <algorithm>
#include <deque>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/picture_page.h"
#include "platform/device.h"
#include "support/files.h"

namespace pelundo::resources {
namespace {

using nlohmann::json;

// `is_transparent`, together with `std::equal_to<>`, lets `find` take a `std::string_view` without
// building a `std::string` for each lookup.
struct NameHash : std::hash<std::string_view> {
  using is_transparent = void;
};

/// Things by name. They never move or go, even when their name is given to another.
template <class T>
struct Shelf {
  // A deque leaves its elements in place when it grows at the end. In a vector, growth would break
  // the pointers in `byName`, in sequences and with callers.
  std::deque<T> all;
  std::unordered_map<std::string, const T*, NameHash, std::equal_to<>> byName;

  // When the name is taken, only the entry in `byName` changes. The older thing stays in `all`, so
  // a sequence that already points to it goes on showing it.
  const T& add(T thing) {
    const T& added = all.emplace_back(std::move(thing));
    byName[added.name] = &added;
    return added;
  }
  const T* find(std::string_view name) const {
    const auto entry = byName.find(name);
    return entry == byName.end() ? nullptr : entry->second;
  }
};

// `picture` is null when the name was empty or unknown; the callback then receives that null.
struct Load {
  const Picture* picture;
  Callback<const Picture*> done;
};

/// All the art that is known.
class Library {
 public:
  Shelf<Picture> pictures;
  Shelf<Sequence> sequences;
  std::vector<std::shared_ptr<PicturePage>> pages;
  std::vector<Load> loads;

  const Picture& add(Picture picture) {
    if (!picture.page->contains(picture.area)) fail("the picture " + picture.name + " lies outside its page");
    // The id is the position in `all`: the third picture added gets 2. Nothing is ever removed
    // there, so an id is not used twice. An alias gets none of its own.
    picture.id = static_cast<int>(pictures.all.size());
    return pictures.add(std::move(picture));
  }

  const Sequence& add(Sequence sequence) {
    // Written as a negation so that NaN is refused along with zero and negative rates.
    if (sequence.frames.empty() || !(sequence.framesPerSecond > 0)) fail("the sequence " + sequence.name + " is empty");
    return sequences.add(std::move(sequence));
  }

  void addFolder(const std::filesystem::path& folder) {
    const std::filesystem::path file = folder / "index.json";
    // Qualified, because the `readFile` of this namespace takes the name of a packaged file and
    // would look in the asset folder. It stands outside the `try`, so its own errors pass on as
    // they are.
    const std::string text = pelundo::readFile(file);
    try {
      const json index = json::parse(text);
      readPictures(index.at("pictures"), readPages(index.at("pages"), folder));
      // An alias is one more name for the same picture, not a copy. `named` searches the whole
      // library, so the target may also come from a folder added earlier.
      for (const auto& [name, target] : index.at("aliases").items()) pictures.byName[name] = named(target);
      readSequences(index.at("sequences"));
    } catch (const std::exception& error) {
      fail("The art index " + file.string() + " is broken: " + error.what());
    }
  }

 private:
  using Pages = std::vector<std::shared_ptr<PicturePage>>;

  // Returns this folder's pages alone, since the page numbers in an index count from 0 within that
  // index. With three pages already in the library, page 0 of a new folder is the fourth in
  // `pages`.
  Pages readPages(const json& entries, const std::filesystem::path& folder) {
    Pages read;
    for (const json& entry : entries) {
      read.push_back(std::make_shared<PicturePage>(folder / entry.at("file").get<std::string>(), entry.at("width"),
                                                   entry.at("height")));
      pages.push_back(read.back());
    }
    return read;
  }

  // `ownPages.at` throws for a page number out of range, so a bad index ends as an error in
  // `addFolder`. A missing `border` means four zeros, and a missing `plain` means false.
  void readPictures(const json& entries, const Pages& ownPages) {
    for (const auto& [name, entry] : entries.items()) {
      const std::array<float, 2> size = entry.at("size");
      const std::array<int, 4> rect = entry.at("rect");
      const auto border = entry.value("border", std::array<float, 4>{});
      add(Picture{.name = name,
                  .size = {size[0], size[1]},
                  .border = {border[0], border[1], border[2], border[3]},
                  .page = ownPages.at(entry.at("page")),
                  .area = {rect[0], rect[1], rect[2], rect[3]},
                  .plain = entry.value("plain", false)});
    }
  }

  void readSequences(const json& entries) {
    for (const auto& [name, entry] : entries.items()) {
      Sequence sequence{.name = name, .framesPerSecond = entry.at("fps")};
      for (const json& frame : entry.at("frames")) sequence.frames.push_back(named(frame));
      add(std::move(sequence));
    }
  }

  // Throws instead of reporting a fault, since a frame or alias without its picture makes the
  // index unusable.
  const Picture* named(const json& name) const {
    const Picture* found = pictures.find(name.get<std::string>());
    if (!found) fail("there is no picture " + name.dump());
    return found;
  }
};

std::filesystem::path artFolder() { return platform::device().assetFolder / "art"; }

/// Without the art that ships, which is read only once somebody asks for a name.
Library& bareLibrary() {
  static Library instance;
  return instance;
}

Library& library() {
  static bool opened = false;
  // The flag is set before the reading, so the index is tried once per run: if it is absent at the
  // first call, later calls do not look again.
  if (!std::exchange(opened, true) && std::filesystem::exists(artFolder() / "index.json")) {
    bareLibrary().addFolder(artFolder());
  }
  return bareLibrary();
}

template <class T>
const T* reportIfMissing(const T* found, std::string_view name) {
  if (!found && !name.empty()) reportFault(Fault::MissingPicture, name);
  return found;
}

}  // namespace

const Picture* picture(std::string_view name) { return reportIfMissing(findPicture(name), name); }

const Sequence* sequence(std::string_view name) { return reportIfMissing(findSequence(name), name); }

const Picture* findPicture(std::string_view name) { return library().pictures.find(name); }

const Sequence* findSequence(std::string_view name) { return library().sequences.find(name); }

// The name is looked up now, not when the load ends, so a picture that takes over the name
// meanwhile is not the one handed back. An unknown name is reported here.
void loadPicture(std::string_view name, Callback<const Picture*> done) {
  library().loads.push_back({picture(name), std::move(done)});
}

std::optional<std::filesystem::path> findFile(std::string_view name) {
  // A leading slash would make the path join drop the asset folder altogether. The test for ".."
  // is strict: even "a..b.png" is refused. The length 3 is needed because the set contains a zero
  // character, at which a plain C string would end.
  const bool staysInside = !name.starts_with('/') && name.find("..") == std::string_view::npos &&
                           name.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
  const std::filesystem::path file = platform::device().assetFolder / name;
  std::error_code error;
  // With the `error_code` form, a failure to look at the file counts as no file instead of
  // throwing.
  if (!staysInside || !std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::optional<std::string> readFile(std::string_view name) {
  const auto file = findFile(name);
  return file ? tryReadFile(*file) : std::nullopt;
}

const Picture& addPicture(std::string name, platform::Image image, Picture::Border border) {
  Picture made{.name = std::move(name),
               .size = Vec2(image.width, image.height),
               .border = border,
               .area = {0, 0, image.width, image.height},
               .plain = std::ranges::all_of(image.pixels, [](const platform::Pixel& pixel) {
                 // Plain means that all four channels of every pixel are 255; one differing pixel
                 // makes it false.
                 return pixel == platform::Pixel{255, 255, 255, 255};
               })};
  // The image is moved only now, after its size and pixels have been read. `add` needs the page in
  // place to check the area against it.
  made.page = std::make_shared<PicturePage>(std::move(image));
  return library().add(std::move(made));
}

const Sequence& addSequence(Sequence sequence) { return library().add(std::move(sequence)); }

// `library()` reads the shipped art before this folder, so on a shared name the folder's picture
// wins.
void addArtFolder(const std::filesystem::path& folder) { library().addFolder(folder); }

// Pages made by `addPicture` are not in `pages`, so they are neither counted here nor aged or
// bounded in `update`.
std::int64_t decodedBytes() {
  std::int64_t bytes = 0;
  for (const auto& page : bareLibrary().pages) bytes += page->freeableBytes();
  return bytes;
}

void checkArt() {
  // This also covers a missing index, which `library()` passes over in silence.
  if (library().pages.empty()) fail("There is no art in " + artFolder().string());
  for (const auto& page : library().pages) page->checkFile();
}

void update(Loading loading) {
  Library& art = bareLibrary();
  // The queue is taken out first, so that a callback may call `loadPicture` without disturbing
  // this loop; its load waits for the next update.
  for (Load& load : std::exchange(art.loads, {})) {
    // Only a load with a picture whose page is not ready goes back in the queue. A null picture,
    // or `Loading::Skip`, ends the load at once, and `prepare` is then not called.
    if (load.done && load.picture && loading == Loading::Decode && !load.picture->page->prepare()) {
      art.loads.push_back(std::move(load));
    } else {
      load.done(load.picture);
    }
  }
  for (const auto& page : art.pages) page->age();
  PicturePage::bound(art.pages, kDecodedBudget);
}

}  // namespace pelundo::resources
