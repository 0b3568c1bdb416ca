#pragma once

#include <string>

#include "engine/component.h"

namespace pelundo {

/// The one door to the platform's services. Each call goes to the bridge that the build's platform code names, or
/// nowhere. As a component of the main object it sets those services up.
class SdkClass final : public Component {
 public:
  static void login();
  static void loginOut();
  /// Hands the current order to the build's way of paying. Common::isPaying tells whether a payment has started.
  static void pay();
  static void onCreateRole();
  static void onEnterGame();
  static void onRoleUpLv();
  static void setUID(const std::string& id);
  static void setUID_Spicial(const std::string& id);
  static void updateDonwload();
  static void joinQQGroup();

 private:
  void onStart() override;
};

/// Provides the facade to the folders before this one.
void providePlatformServices();

}  // namespace pelundo
