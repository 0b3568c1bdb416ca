/*
 * Fetches the list of products, starts purchases and passes them to the platform's SDK.
 * getProductList runs a task that repeats until the list can be read and then asks the SDK for
 * prices. gotoPay works only from that list: it copies the chosen product into the shared purchase
 * fields and sends the order to the game server. Calling the SDK's pay() is a separate step, in
 * showBuyRmbWin.
 */
#include "app/store.h"

#include <nlohmann/json.hpp>

#include "app/constants/platform.h"
#include "app/contracts/login.h"
#include "app/contracts/shop.h"
#include "app/dialogs.h"
#include "app/json_text.h"
#include "app/main.h"
#include "app/sound.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/payment.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/tips.h"
#include "app/window.h"
#include "engine/web.h"
#include "platform/browser.h"
#include "protocol/131_hud.h"
#include "protocol/proto_user_info.h"
#include "support/log.h"
#include "tables/pay_game_config.h"
#include "texts/app/shell.h"

namespace pelundo {
namespace {

constexpr std::string_view kProductTask = "doGetProductList";
constexpr float kFirstRetrySeconds = 1;
constexpr float kLongestRetrySeconds = 60;

ProductVo readProduct(const nlohmann::json& entry) {
  const int payGameId = parseInt(jsonText(entry, "pay_game_id"));
  return {.payGameId = payGameId,
          .productId = jsonText(entry, "product_id"),
          .productName = pay_game_config::GetObj(payGameId)->Name(),
          .price = parseFloat(jsonText(entry, "need_rmb"))};
}

/// False when the answer was unreadable from its start. The products before a later fault are kept.
bool readProducts(const std::string& body) {
  // Emptied first, so a repeated request doesn't add the same products twice.
  Common::productIdList.clear();
  try {
    // The whole body is parsed before the first product is added, so malformed JSON leaves the
    // list empty and gives false. If the third entry throws, the first two stay and the result is
    // true.
    for (const auto& entry : nlohmann::json::parse(body)) Common::productIdList.push_back(readProduct(entry));
    return true;
  } catch (const std::exception& failure) {
    logWarning("The product list is unreadable: {}", failure.what());
    return !Common::productIdList.empty();
  }
}

void askStoreForPrices() {
  List<std::string> ids;
  for (const ProductVo& product : Common::productIdList) ids.push_back(product.productId);
  if (auto* sdk = service<ISdkClass>(); sdk && !ids.empty()) sdk->setPrice(join(ids, ","));
}

Task doGetProductList() {
  // The waits double up to the limit: 1, 2, 4, 8, 16, 32, then 60 seconds each time.
  for (float pause = kFirstRetrySeconds;; pause = std::min(pause * 2, kLongestRetrySeconds)) {
    const auto request = Common::GetProductListUrl.request(Common::AppKeyId, Common::PlatCode);
    const platform::HttpResponse response = co_await web::fetch(request);
    // A failed request needs no check of its own: an empty body isn't valid JSON, so it leads to
    // another try. An empty array is readable and ends the loop.
    if (readProducts(response.body)) break;
    co_await waitSeconds(pause);
  }
  askStoreForPrices();
}

}  // namespace

void IncClass::getProductList() {
  // Ends an earlier run first, so that two loops don't clear and fill the same list.
  Main::Instance->stopTask(kProductTask);
  Main::Instance->launch(kProductTask, doGetProductList());
}

void IncClass::gotoPay(int payGameId, int toolId, int activityId, int activityListId) {
  if (Common::PlatCode == PlatCode::PC && !Common::IsTest) return tipTextWin(text::NotInThisVersion);
  const int index = Common::productIdList.findIndex([&](const auto& each) { return each.payGameId == payGameId; });
  if (index < 0) return tipTextWin("No pay data");
  const ProductVo product = Common::productIdList[index];
  // A refusal returns before the shared fields change or an order is sent. Where no age rules are
  // registered, the purchase goes on.
  if (auto* ageRules = service<IAgeRules>(); ageRules && !ageRules->checkPayIsAllow(product.price)) return;

  Common::productId = product.productId;
  Common::payGameId = product.payGameId;
  Common::payPrice = product.price;
  Common::productName = product.productName;
  Net::send(send_pay_moeny{
      .pay_game_id = payGameId, .tool_id = toolId, .activity_id = activityId, .activity_list_id = activityListId});
  showWaitWin();
  if (auto* packs = opened<IPromotionWin>()) packs->recordMoveY();
}

void IncClass::showBuyRmbWin() {
  if (auto* sdk = service<ISdkClass>()) sdk->pay();
}

void IncClass::tipBuyRmbWin(int needMoney) {
  if (Windows::isOpen(WinName::GoBuyRmbWin)) return;
  // Passes on the shortfall: 500 needed with 120 in hand gives 380. A window that is already open
  // keeps its amount.
  if (auto* window = createWindow<IGoBuyRmbWin>()) window->needBuyMoney = needMoney - Common::userVo->money;
}

void IncClass::gotoDownload() {
  playButtonSound();
  platform::openUrl(Common::UpdateDownloadUrl);
}

void IncClass::setAreaCode(const std::string& areaLanguage) {
  constexpr std::pair<const char*, const char*> kLetters[] = {
      {"cn", "C"}, {"jp", "J"}, {"kr", "K"}, {"en", "E"}, {"ru", "R"}};
  // The loops don't stop at a match, so areaLanguage, tried last, wins: server "en" with area "jp"
  // sets "E" and then "J". An unknown areaLanguage leaves the server's letter, and if neither is
  // known areaCode keeps its old value.
  for (const std::string& wanted : {Common::serverLanguage, areaLanguage}) {
    for (const auto& [language, letter] : kLetters) {
      if (wanted == language) Common::areaCode = letter;
    }
  }
}

}  // namespace pelundo
