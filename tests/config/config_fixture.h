#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "config/language.h"
#include "config/server_texts.h"
#include "config/table.h"
#include "config/table_source.h"
#include "expected_faults.h"
#include "platform/device.h"
#include "platform/preferences.h"

namespace pelundo {

/// Starts with the shipped content, nothing loaded and nothing saved.
class ConfigFixture : public testing::Test {
 protected:
  ConfigFixture() {
    platform::device() = {.assetFolder = PELUNDO_ASSETS_DIR};
    platform::preferences().clear();
    Common::IsLoadLocalConfigVer = 0;
    Common::languageKey = LanguageKey::en;
    readServerTexts("[]");
    for (DesignTable* table : allTables()) table->unload();
    setConfigErrorTip([this](const std::string& tip) { tips.push_back(tip); });
  }
  ~ConfigFixture() override { setConfigErrorTip(nullptr); }

  /// Puts a text in the place of a table's shipped one.
  static void cache(std::string_view table, std::string_view text) { platform::preferences().setString(table, text); }

  std::vector<std::string> takeTips() {
    takeFaults();
    return std::exchange(tips, {});
  }

 private:
  std::vector<std::string> tips;
};

}  // namespace pelundo
