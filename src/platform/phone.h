#pragma once

// What a phone offers the game. The desktop has none of it; a phone build, or a test, installs its own in `phone()`.
// Every call and every answer is on the main thread.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace pelundo::platform {

/// The Android activity around the game, which is called by method name.
class AndroidHost {
 public:
  using Argument = std::variant<std::string, float>;

  virtual ~AndroidHost() = default;
  /// An empty `className` means the activity; otherwise the method is static. Throws when the call fails.
  virtual std::string call(const std::string& className, const std::string& method,
                           const std::vector<Argument>& arguments) = 0;
};

/// The SDK of a distribution channel, with its own login, payment and exit dialogs.
class ChannelSdk {
 public:
  struct UserInfo {
    std::string uid, userName, token, errMsg;
  };
  struct PayResult {
    std::string orderId, cpOrderId, extraParam;
  };
  struct OrderInfo {
    std::string goodsID, goodsName, cpOrderID, extrasParams;
    double amount = 0;
    int count = 1;
  };
  struct GameRoleInfo {
    std::string serverName, serverID, gameRoleName, gameRoleID, gameRoleBalance, vipLevel, gameRoleLevel, partyName,
        roleCreateTime, gameRoleGender, gameRolePower, partyId, professionId, profession, partyRoleId, partyRoleName,
        friendlist;
  };
  enum class Function { Bbs = 101, UserCenter = 102, RealNameRegister = 105, Pause = 107, CustomerService = 108 };
  static constexpr int kBottomLeft = 5;

  class Listener {
   public:
    virtual void onInitSuccess() = 0;
    virtual void onInitFailed(const std::string& errMsg) = 0;
    virtual void onLoginSuccess(const UserInfo& user) = 0;
    virtual void onSwitchAccountSuccess(const UserInfo& user) = 0;
    virtual void onLoginFailed(const std::string& errMsg) = 0;
    virtual void onLogoutSuccess() = 0;
    /// The result of `callFunction`, as JSON.
    virtual void onSucceed(const std::string& result) = 0;
    virtual void onPaySuccess(const PayResult& result) = 0;
    virtual void onPayFailed(const PayResult& result) = 0;
    virtual void onPayCancel(const PayResult& result) = 0;
    virtual void onExitSuccess() = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~ChannelSdk() = default;
  virtual void login() = 0;
  virtual void logout() = 0;
  virtual void pay(const OrderInfo& order, const GameRoleInfo& role) = 0;
  virtual void createRole(const GameRoleInfo& role) = 0;
  virtual void enterGame(const GameRoleInfo& role) = 0;
  virtual void updateRole(const GameRoleInfo& role) = 0;
  virtual int channelType() = 0;
  virtual void callFunction(Function function) = 0;
  virtual bool isFunctionSupported(Function function) = 0;
  virtual std::string userId() = 0;
  virtual std::string getConfigValue(const std::string& key) = 0;
  virtual void showToolBar(int place) = 0;
  virtual void hideToolBar() = 0;
  virtual bool isChannelHasExitDialog() = 0;
  virtual void exit() = 0;
  virtual void exitGame() = 0;

  /// Null while nobody listens.
  Listener* listener = nullptr;
};

/// The store's in-app purchases.
class Store {
 public:
  struct Product {
    enum class Kind { Consumable, NonConsumable, Subscription };
    std::string id;
    Kind kind = Kind::Consumable;
  };
  /// A pending purchase is offered again later.
  enum class Outcome { Complete, Pending };

  class Listener {
   public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(const std::string& reason) = 0;
    virtual Outcome ProcessPurchase(const std::string& productId, const std::string& receipt) = 0;
    virtual void OnPurchaseFailed(bool playerCancelled) = 0;

   protected:
    ~Listener() = default;
  };

  virtual ~Store() = default;
  virtual void initialize(const std::vector<Product>& products) = 0;
  virtual bool isAvailable(const std::string& productId) = 0;
  virtual void buy(const std::string& productId) = 0;
  virtual void restore(std::function<void(bool)> done) = 0;

  /// Null while nobody listens.
  Listener* listener = nullptr;
};

/// The platform's player account, with its achievements and leaderboards.
class GameCenter {
 public:
  using Done = std::function<void(bool success)>;

  virtual ~GameCenter() = default;
  virtual void authenticate(Done done) = 0;
  virtual bool isAuthenticated() = 0;
  virtual std::string playerId() = 0;
  virtual std::string playerName() = 0;
  virtual void reportProgress(const std::string& achievementId, double progress, Done done) = 0;
  virtual void reportScore(const std::string& leaderboardId, std::int64_t score, Done done) = 0;
  virtual void showAchievements() = 0;
  virtual void showLeaderboard() = 0;
};

/// Each is null where the device lacks it.
struct Phone {
  std::unique_ptr<AndroidHost> host;
  std::unique_ptr<ChannelSdk> channel;
  std::unique_ptr<Store> store;
  std::unique_ptr<GameCenter> gameCenter;
};

inline Phone& phone() {
  static Phone services;
  return services;
}

}  // namespace pelundo::platform
