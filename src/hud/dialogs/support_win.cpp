/*
 * Loads the player's support questions over the web, shows them as rows, and opens either one
 * question as a thread or a form for a new one. A load runs as a task: it fetches, parses the
 * reply into Question values and fills the list, whose rows keep their question so that opening
 * one needs no further request. After a question or an answer has been sent, the list is loaded
 * again. nowChooseQuestionId survives that, while the row in nowChooseQuestionItem is replaced.
 */
#include "hud/dialogs/support_win.h"

#include <nlohmann/json.hpp>

#include "app/colors.h"
#include "app/json_text.h"
#include "app/rows.h"
#include "app/state/build.h"
#include "app/state/login.h"
#include "app/state/player.h"
#include "app/state/web.h"
#include "app/time_formats.h"
#include "app/tips.h"
#include "app/web_result.h"
#include "engine/web.h"
#include "protocol/125_friends.h"
#include "protocol/200_main.h"
#include "protocol/proto_user_info.h"
#include "support/fault.h"
#include "support/log.h"
#include "texts/hud/settings.h"
#include "ui/markup.h"
#include "ui/widgets.h"

namespace pelundo {
namespace {

constexpr float kTimeoutSeconds = 3;
// Counts the first attempt as well, so an unreadable reply is asked for again up to three times.
constexpr int kLoadAttempts = 4;
constexpr float kRetrySeconds = 3;
constexpr std::string_view kLoadTask = "loadQuestions";
constexpr char kOwnWordsColor[] = "[8ACFFF]";

struct Answer {
  bool isOwn = false;
  std::string message;
};

struct Question {
  std::int64_t id = 0;
  std::string title;
  std::string message;
  int time = 0;
  List<Answer> answerList;

  // The last answer decides: own then support gives true, support then own gives false, and so
  // does a question without answers.
  bool isReply() const { return !answerList.empty() && !answerList.back().isOwn; }

  std::string thread() const {
    std::string lines = escapeMarkup(message) + "\n";
    // An answer names its writer only by an id, which anyone may send: all of them show as typed.
    for (const Answer& answer : answerList) {
      lines += concat(Inter(answer.isOwn ? text::SupportYou : text::SupportStaff),
                      colored(answer.isOwn ? kOwnWordsColor : ColorType::Yellow, escapeMarkup(answer.message)), "\n");
    }
    return lines;
  }
};

Question readQuestion(const nlohmann::json& object) {
  Question question{parseLong(jsonText(object, "id")),
                    jsonText(object, "title"),
                    jsonText(object, "message"),
                    parseInt(jsonText(object, "time")),
                    {}};
  // at() throws when the list is missing, and the error is left to readQuestions.
  for (const auto& answer : object.at("answer_list")) {
    question.answerList.push_back(
        {parseLong(jsonText(answer, "player_id")) == Common::userId, jsonText(answer, "message")});
  }
  return question;
}

/// Nothing when the reply is not a list of questions.
std::optional<List<Question>> readQuestions(const std::string& reply) try {
  const auto array = nlohmann::json::parse(reply);
  if (!array.is_array()) fail("it is not an array");
  List<Question> questions;
  // One unreadable question throws out of the loop, so the whole reply is rejected rather than
  // shown in part.
  for (const auto& object : array) questions.push_back(readQuestion(object));
  return questions;
} catch (const std::exception& failure) {
  logWarning("The list of support questions is unreadable: {}", failure.what());
  return std::nullopt;
}

web::Request timed(web::Request request) {
  request.timeoutSeconds = kTimeoutSeconds;
  return request;
}

}  // namespace

/// One question: its title, its age, and whether support had the last word.
class ItemSupportWinQuestionList final : public View {
 public:
  void initData(const Question& question) {
    dataVo = question;
    setText("titleLab", question.title);
    showAge("timeLab", question.time);
    setActive("replyImg", question.isReply());
  }

  void choose(bool isChosen) { setOn("", isChosen); }

  Question dataVo;
};

void SupportWin::started() {
  questionList = get("questionListBox/questionListGridBox/questionList");
  addBox = get("addBox");
  infoBox = get("infoBox");
  onTap("addQuestionBt", [this] { showAddBox(); });
  onTap("addBox/addQuestionBt", [this] { sendQuestion(); });
  onTap("infoBox/sendBt", [this] { sendAnswer(); });
  reload();
  Net::send(send_out_private_chat{});
}

void SupportWin::reload() {
  // An earlier load may still be waiting to retry, and would otherwise refill the list after the
  // new one.
  stopTask(kLoadTask);
  launch(kLoadTask, loadQuestions());
}

Task SupportWin::loadQuestions() {
  for (int attempt = 0; attempt < kLoadAttempts; ++attempt) {
    if (attempt > 0) co_await waitSeconds(kRetrySeconds);
    const web::Request request = timed(Common::GetProblemListUrl.request(Common::serverId, Common::userId));
    const web::Response response = co_await web::fetch(request);
    // Emptied after the reply, so the old rows stay in view while the request is under way.
    questionList->destroyChildren();
    if (!response.ok() || showQuestions(response.body)) {
      Net::send(send_back_problem{});
      co_return;
    }
  }
}

bool SupportWin::showQuestions(const std::string& reply) {
  const auto questions = readQuestions(reply);
  // False makes loadQuestions try again; an empty list counts as success and shows noTips.
  if (!questions) return false;
  setActive("noTips", questions->empty());
  for (const auto& row : fillRows<ItemSupportWinQuestionList>(questionList, *questions)) {
    onTap(row->node(), [this, row] { showQuestionInfoBox(row); });
    // The rows are new after each load, so the open question is found by its id and its thread is
    // built again from the new reply.
    if (row->dataVo.id == nowChooseQuestionId) showQuestionInfoBox(row);
  }
  return true;
}

void SupportWin::showQuestionInfoBox(Handle<ItemSupportWinQuestionList> row) {
  chooseRow(nowChooseQuestionItem, *row);
  nowChooseQuestionId = row->dataVo.id;
  showBox(infoBox);
  setText("infoBox/titleLab", row->dataVo.title);
  setText("infoBox/questionInfoBox/questionInfoGridBox/questionInfo", row->dataVo.thread());
  infoBox->get<ScrollView>("questionInfoBox/questionInfoGridBox")->scrollToEnd();
}

void SupportWin::showAddBox() {
  showBox(addBox);
  addBox->get<Input>("inputTitleLab")->setText("");
  addBox->get<Input>("inputInfoLab")->setText("");
}

void SupportWin::showBox(Handle<Node> box) {
  // Compares nodes, so the box passed is the one left active; a box outside these three would hide
  // them all.
  for (const Handle<Node>& each : {addBox, infoBox, get("welcomeBox")}) each->setActive(each.get() == box.get());
}

void SupportWin::sendQuestion() {
  const std::string title = addBox->get<Input>("inputTitleLab")->text();
  const std::string message = addBox->get<Input>("inputInfoLab")->text();
  // A title alone or a message alone is refused before anything is sent, and the text stays in the
  // fields.
  if (title.empty() || message.empty()) return IncClass::tipTextWin(text::SupportTextMissing);
  const web::Request request = Common::AddProblemUrl.request(Common::serverId, Common::userId, Common::userName, title,
                                                             message, Common::CPSCode);
  requestResult(*this, timed(request), {this, [this] { questionSent(); }});
}

void SupportWin::questionSent() {
  showBox(get("welcomeBox"));
  reload();
}

void SupportWin::sendAnswer() {
  // Empty before a question is chosen, and again when a reload has destroyed its row without
  // finding it anew.
  if (!nowChooseQuestionItem) return;
  const Handle<Input> input = infoBox->get<Input>("inputLab");
  if (input->text().empty()) return IncClass::tipTextWin(text::SupportTextMissing);
  const web::Request request = Common::AddAnswerUrl.request(nowChooseQuestionId, Common::serverId, Common::userId,
                                                            Common::userName, input->text());
  requestResult(*this, timed(request), {this, [this] { answerSent(); }});
}

void SupportWin::answerSent() {
  // Cleared here and not in sendAnswer, so the typed words remain if this callback is not reached.
  infoBox->get<Input>("inputLab")->setText("");
  reload();
}

}  // namespace pelundo
