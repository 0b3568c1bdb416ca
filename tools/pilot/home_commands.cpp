// The home folder, where the preferences and the log are kept, and what it must never hold.

#include <fstream>
#include <iterator>

#include "main/client.h"
#include "pilot/commands.h"
#include "platform/device.h"
#include "support/bytes.h"
#include "support/files.h"
#include "support/strings.h"

namespace pelundo::pilot {
namespace {

void home(Pilot&, Arguments&) {
  // Checked before the folder is made, so a refused call leaves the home as it was.
  if (stage().frameCount() > 0) fail("home must come before anything that lets the game run");
  // Made on the first call that passes the check and kept until the program ends, so a second
  // `home` reuses it.
  static const TemporaryFolder folder;
  openHome(folder.path());
}

/// The forms in which a secret could have been written down.
std::vector<std::pair<std::string, std::string>> formsOf(const std::string& secret) {
  // The order decides which form is reported: for "abc", which needs no escaping, the first two
  // are equal and "as it stands" wins.
  return {{"as it stands", secret},
          {"escaped", percentEncode(secret)},
          {"in Base64", toBase64(bytesOf(secret))},
          {"as its MD5", toHex(md5(bytesOf(secret)))}};
}

void secret(Pilot&, Arguments& arguments) {
  const std::filesystem::path& folder = platform::device().homeFolder;
  if (folder.empty()) fail("secret needs a home folder: begin the script with home");
  const std::string text = arguments.rest();
  // An empty text is contained in every file, so each would count as a find.
  if (text.empty()) fail("say which secret to look for");
  List<std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    // Binary mode keeps line ends from being translated before the comparison.
    std::ifstream file(entry.path(), std::ios::binary);
    const std::string content{std::istreambuf_iterator<char>(file), {}};
    for (const auto& [form, written] : formsOf(text)) {
      if (!contains(content, written)) continue;
      found.push_back(concat(entry.path().filename().string(), " holds it ", form));
      // One form is enough, so each file is named once.
      break;
    }
  }
  // Fails only after the whole walk, so one message names every file concerned.
  if (!found.empty()) fail(join(found, "; "));
}

}  // namespace

std::span<const Command> homeCommands() {
  // Static, because the returned span only points at the array.
  static constexpr Command kCommands[] = {{"home", home}, {"secret", secret}};
  return kCommands;
}

}  // namespace pelundo::pilot
