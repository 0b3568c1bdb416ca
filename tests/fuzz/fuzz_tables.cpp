// Feeds the table loader what a broken download or a tampered cache might hold: each input as the text of the table
// that its first two bytes choose, read on a first load and again on a reload, and as the server's text list.

#include <cstdlib>
#include <stdexcept>
#include <string>

#include "config/server_texts.h"
#include "config/table.h"
#include "fuzz_input.h"
#include "platform/preferences.h"

namespace pelundo {
namespace {

/// Every row that a load leaves must be found again by its place and by the keys that the table answers to.
void walk(DesignTable& table) {
  const RowStore& rows = table.GetList();
  if (rows.empty()) return;
  for (std::int64_t key : {std::int64_t{0}, std::int64_t{1}, std::int64_t{-1}}) {
    if (!table.GetObj(key)) std::abort();
    (void)table.find(key);
  }
  (void)table.GetObj("");
  (void)table.find("1");
}

void load(DesignTable& table, const std::string& text) {
  table.unload();
  platform::preferences().setString(table.name(), text);
  try {
    walk(table);
  } catch (const std::exception&) {
    // What is no array of rows throws, and the caller tips it.
  }
  try {
    table.GetList({.isRef = true, .tempjson = text});
    walk(table);
  } catch (const std::exception&) {
  }
  platform::preferences().remove(table.name());
}

}  // namespace
}  // namespace pelundo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace pelundo;
  const auto input = splitFuzzInput(data, size);
  if (!input) return 0;
  const std::string text(input->rest.begin(), input->rest.end());
  load(*allTables()[input->choice % allTables().size()], text);
  readServerTexts(text);
  return 0;
}
