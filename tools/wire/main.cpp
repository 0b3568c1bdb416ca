// Answers each line of standard input with one line:
//   encode CLASS JSON   gives the body in hexadecimal
//   decode CLASS HEX    gives JSON with every field

#include <iostream>
#include <nlohmann/json.hpp>

#include "protocol/class_info.h"
#include "protocol/codec.h"
#include "support/strings.h"
#include "wire/json.h"

namespace pelundo {
namespace {

// Cuts the first word off the line and leaves the trimmed rest in it. The line must not start with
// a blank, or the word comes out empty; main trims it first, and each call trims for the next. A
// lone word leaves the line empty.
std::string_view takeWord(std::string_view& line) {
  const std::string_view word = line.substr(0, line.find_first_of(" \t"));
  line = trimmedView(line.substr(word.size()));
  return word;
}

std::string encode(const ClassInfo& info, std::string_view json) {
  Bytes body;
  // The message is a temporary that lives until the end of this statement, so its data stays valid
  // for the whole call.
  proto_config::AddBuf(info, fromJson(info, WireJson::parse(json)).data(), body, proto_config::Texts::Stored);
  return toHex(body);
}

std::string decode(const ClassInfo& info, std::string_view hex) {
  return toJson(proto_config::getobj(info, fromHex(replaceAll(hex, " ", "")))).dump();
}

std::string answer(std::string_view line) {
  const std::string_view command = takeWord(line);
  if (command != "encode" && command != "decode") fail("expected 'encode CLASS JSON' or 'decode CLASS HEX'");
  const std::string_view name = takeWord(line);
  const ClassInfo* info = findClass(name);
  if (!info) fail(concat("there is no class ", name));
  // What is left after two words is taken whole, so the JSON may contain blanks.
  return command == "encode" ? encode(*info, line) : decode(*info, line);
}

}  // namespace
}  // namespace pelundo

int main() {
  using namespace pelundo;
  std::ios::sync_with_stdio(false);
  for (std::string line; std::getline(std::cin, line);) {
    try {
      // Flushed after every answer, so a program that sends one line and waits for its reply is
      // not left hanging.
      std::cout << answer(trimmedView(line)) << std::endl;
    } catch (const std::exception& failure) {
      // Line breaks in the message become blanks, which keeps to one line of output for each line
      // of input. The loop then goes on with the next.
      std::cout << "error: " << replaceAll(validUtf8(failure.what()), "\n", " ") << std::endl;
    }
  }
}
