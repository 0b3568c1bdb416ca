#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/picture.h"
#include "support/callback.h"

/// The packaged content, by name. The art index is read from the device's asset folder on first use.
namespace pelundo::resources {

/// Gives nothing for an empty name, and nothing and a fault report for an unknown one.
const Picture* picture(std::string_view name);
const Sequence* sequence(std::string_view name);

/// For names that may well not exist: no report.
const Picture* findPicture(std::string_view name);
const Sequence* findSequence(std::string_view name);

/// Decodes a picture in the background, so that it can be drawn without a hitch, and calls back on a later frame.
void loadPicture(std::string_view name, Callback<const Picture*> done);

/// A packaged file, such as "tables/rig_config.json", and its contents. A name cannot leave the asset folder.
std::optional<std::filesystem::path> findFile(std::string_view name);
std::optional<std::string> readFile(std::string_view name);

/// Adds a picture made in memory, at one pixel per design pixel. A second one of the same name takes its place.
const Picture& addPicture(std::string name, platform::Image image, Picture::Border border = {});
const Sequence& addSequence(Sequence sequence);

/// Adds the pictures of a baked folder. Throws when its index is missing or broken.
void addArtFolder(const std::filesystem::path& folder);

/// Reads the art index now, and throws if it or a page is missing.
void checkArt();

/// Decoded pages beyond this are freed, the longest unused first, even before their time is up: opening one window
/// after another would otherwise keep the pages of all of them. One page of a feature's pictures, 2,048 by 2,048; a
/// ship's clip, the largest page, is 22 MiB. Held to 32 MiB, the pages of the last windows of a round through all of
/// them kept 19 to 31 MiB after it, which nothing needs unless the next window shows more of the same page.
inline constexpr std::int64_t kDecodedBudget = std::int64_t{16} << 20;
/// The bytes of the pages of files that are decoded and could be freed, for measuring.
std::int64_t decodedBytes();

/// Whether loads decode their pictures, or end at once because nobody is watching.
enum class Loading { Decode, Skip };
/// Calls back for the loads that are done, and frees pictures that have gone unused. Called once a frame.
void update(Loading loading);

}  // namespace pelundo::resources
