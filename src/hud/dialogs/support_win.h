#pragma once

#include <cstdint>

#include "app/window.h"

namespace pelundo {

class ItemSupportWinQuestionList;

/// The player's questions to customer support, and their threads. All of it lives on the web server.
class SupportWin final : public Window<SupportWin> {
  void started() override;

  void reload();
  Task loadQuestions();
  bool showQuestions(const std::string& reply);
  void showQuestionInfoBox(Handle<ItemSupportWinQuestionList> row);
  void showAddBox();
  void showBox(Handle<Node> box);
  void sendQuestion();
  void questionSent();
  void sendAnswer();
  void answerSent();

  Handle<Node> questionList;
  Handle<Node> addBox;
  Handle<Node> infoBox;
  Handle<ItemSupportWinQuestionList> nowChooseQuestionItem;
  /// Outlives the rows, so that a reload shows the same thread.
  std::int64_t nowChooseQuestionId = 0;
};

}  // namespace pelundo
