/*
 * Builds the full address pattern of the web endpoints and the GET requests made from them.
 * setHttp joins the base address to each route and stores the result, so it has to run after
 * URLHead is set and again whenever URLHead changes. Endpoint::url later escapes the caller's
 * values and puts them into the numbered places.
 */
#include "app/state/web.h"

#include "app/settings.h"

namespace pelundo {
namespace {

struct Route {
  // A reference to a global endpoint, which is what lets a constexpr table name the object that
  // setHttp writes to.
  Endpoint& endpoint;
  // A number picks the caller's argument, whatever its place in the text. AddReportUrl has {4}
  // before {3}, yet callers still pass report_type fourth and message fifth.
  std::string_view path;
};

// The servers expect these spellings, and AddReportUrl's order.
constexpr Route kRoutes[] = {
    {Common::LoginUrl, "Login/login?sid={0}&pwd={1}&plat={2}&v={3}&appid={4}&platcode={5}&pid={6}&inter={7}"},
    {Common::RegisterAccountUrl, "ServerData/register_account?plat={0}&sid={1}&pwd={2}&is_user={3}&v={4}"},
    {Common::RandomAccountUrl, "Index/randomaccount"},
    {Common::BindAccountUrl, "ServerData/bind_account?plat={0}&sid={1}&pwd={2}&bind_sid={3}"},
    {Common::GetPhoneCode, "ServerData/send_tel_code?tel={0}"},
    {Common::GetPhoneAccount, "ServerData/get_account?tel={0}&code={1}&plat={2}"},
    {Common::GetEMailCodeUrl, "ServerData/send_mail_code?aid={0}&mail={1}&inter={2}"},
    {Common::CheckCodeUrl, "ServerData/check_code?mail={0}&code={1}&tel={2}"},
    {Common::ChangePassword, "ServerData/update_account_pwd?mail={0}&code={1}&tel={2}&new_pwd={3}"},
    {Common::CheckIdUrl, "RealNameId/check_idcard.html?my_only_open_id={0}&user_code_name={1}&user_code={2}"},
    {Common::UserCodeTimeUrl, "ServerData/get_user_code_time?open_id={0}"},
    {Common::GetServerStateUrl, "Login/getserverinfo?service_id={0}&v={1}"},
    {Common::GetServerLanguageUrl, "ServerData/get_back_language_list?is_client=1&backpwd="},
    {Common::GetAppstoreIdUrl, "Index/getaddress?appid={0}&plat_code={1}&chl={2}"},
    {Common::GetProductListUrl, "pay/get_product_id?appid={0}&plat={1}"},
    {Common::GetHelpUrl, "ServerData/get_contact_info?appid={0}"},
    {Common::NoteUrl, "Index/post?istest=0&aid={0}&chl={1}&inter={2}"},
    {Common::CheckLeagueNickName, "ServerData/check_guild_nickname?nickname={0}"},
    {Common::GetProblemListUrl, "ServerData/get_answer?server_id={0}&user_id={1}"},
    {Common::AddProblemUrl, "ServerData/add_problem?server_id={0}&user_id={1}&name={2}&title={3}&message={4}&plat={5}"},
    {Common::AddAnswerUrl, "ServerData/add_answer?id={0}&server_id={1}&user_id={2}&name={3}&message={4}"},
    {Common::AddReportUrl,
     "ServerData/add_usesr_report?report_player_id={0}&player_id={1}&server_id={2}&message={4}&report_type={3}"},
};

}  // namespace

// Escapes nothing, so the address must arrive with its values already escaped, as Endpoint::url
// returns it.
platform::HttpRequest webRequest(std::string url) {
  return {.url = std::move(url), .headers = {{"Content-Type", Common::HttpHeader}}};
}

void Common::setHttp() {
  const std::string application = URLHead + serverPath;
  for (const Route& route : kRoutes) route.endpoint.pattern = concat(application, "/index.php/Home/", route.path);
  // The route ends in "backpwd=", and the value is escaped here because request() escapes only its
  // own arguments. The loop above assigns the pattern afresh, so a second call to setHttp does not
  // append the value twice.
  GetServerLanguageUrl.pattern += percentEncode(settings().backpwd);
  AddProblemHttpUrl.pattern = application + "/support.html?lang={0}&version={1}&channel={2}&plat={3}";
  // Starts from URLHead alone, without the serverPath folder that the endpoints share.
  UploadResUrl = URLHead + "data/pd_rpg";
}

}  // namespace pelundo
