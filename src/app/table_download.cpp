/*
 * Brings newer config tables from a web server onto the device. For each version it reads a folder
 * listing, fetches the files that are named like a known table and stores their text in the
 * preferences under the table's name. The work is a coroutine launched on Main::Instance and
 * pauses at each request; the tables are reloaded once, after the last version.
 */
#include "app/table_download.h"

#include "app/main.h"
#include "app/prefs_name.h"
#include "app/state/build.h"
#include "app/state/web.h"
#include "config/table.h"
#include "config/table_source.h"
#include "engine/web.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

constexpr std::string_view kEnding = ".json";

bool isTableName(std::string_view name) {
  return std::ranges::any_of(allTables(), [&](const DesignTable* table) { return table->name() == name; });
}

Task download(List<int> versions) {
  // Common::Ver needs at least two parts: "1.4.2" and version 7 give a folder ending in "/1.4/7".
  const auto release = split(Common::Ver, '.');
  for (const int version : versions) {
    if (version == platform::preferences().getInt(PrefsName::UploadVer)) continue;
    const std::string folder = concat(Common::UploadResUrl, "/", release[0], ".", release[1], "/", version);
    const platform::HttpResponse listing = co_await web::fetch(webRequest(folder));
    // Leaving here skips both the version mark and the reload, though tables already stored stay
    // in the preferences.
    if (!listing.ok()) co_return;

    const List<std::string> files = linkTexts(listing.body);
    for (const std::string& file : files) {
      const std::string table = file.ends_with(kEnding) ? file.substr(0, file.size() - kEnding.size()) : "";
      if (!isTableName(table)) continue;
      const platform::HttpResponse text = co_await web::fetch(webRequest(concat(folder, "/", file)));
      if (!text.ok()) co_return;
      platform::preferences().setString(table, text.body);
    }
    // Written after the whole folder, so a version that broke off is not taken for finished.
    platform::preferences().setInt(PrefsName::UploadVer, version);
  }
  Data::initConfig();
}

}  // namespace

List<std::string> linkTexts(std::string_view listing) {
  List<std::string> texts;
  const auto links = split(listing, "<a href=\"");
  // Piece 0 is what precedes the first link. In a piece reading a.json"&gt;a.json, the text starts
  // after the bracket.
  for (int index = 1; index < links.size(); ++index) {
    const std::string& link = links[index];
    const std::size_t start = link.find('>');
    const std::size_t end = link.find("</a>");
    // A missing bracket gives npos, the largest value, so the first test drops that piece too.
    if (start < end && end != std::string::npos) texts.push_back(link.substr(start + 1, end - start - 1));
  }
  return texts;
}

void LoadRes::checkUploadRes(List<int> versions) { Main::Instance->launch(download(std::move(versions))); }

}  // namespace pelundo
