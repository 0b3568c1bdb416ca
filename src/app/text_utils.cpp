/*
 * Turns the parameters of server messages into text and fills patterns with them, beside helpers
 * for hashing, packing and checking addresses. The overloads of parameterText escape what came
 * from outside, while getParameterTexts goes straight to the raw names. Filling runs through
 * tryFormat, which turns a Failure into an empty optional, and its callers choose what stands in:
 * an empty text or the unfilled pattern.
 */
#include "app/text_utils.h"

#include <regex>

#include "app/names.h"
#include "config/texts.h"
#include "protocol/proto_parameter_info.h"
#include "support/bytes.h"
#include "support/fault.h"
#include "support/plurals.h"
#include "support/strings.h"
#include "ui/markup.h"

namespace pelundo::IncClass {
namespace {

/// No mailbox is longer, and the matcher recurses once per character.
constexpr std::size_t kMaxAddressLength = 254;

/// An absent parameter reads as nothing in its place, so that the others keep theirs; absent names of a group are
/// left out.
std::string rawParameterText(const Ref<proto_parameter_info>& parameter) {
  if (!parameter) return "";
  // With a group, the names come from the entries alone, not from the parameter that holds them.
  if (parameter->name_list.empty()) return getUserOrGuildName(parameter);
  List<std::string> names;
  for (const auto& entry : parameter->name_list) {
    if (entry) names.push_back(getUserOrGuildName(entry));
  }
  // Entries A, absent, C give "A,C"; a group with absent entries alone gives an empty text.
  return join(names, ",");
}

// Names were typed by players, and a key that nothing translates is the server's own value: both are only text.
std::string parameterText(const Ref<proto_parameter_info>& parameter) {
  return escapeMarkup(rawParameterText(parameter));
}

// A translation goes out unescaped, so mark-up in it works; a key that comes back empty or
// unchanged counts as untranslated and is escaped.
std::string parameterText(const std::string& key) {
  if (key.empty()) return "None";
  const std::string translation = getInterLanguageReturnKey(key);
  return translation.empty() || translation == key ? escapeMarkup(key) : translation;
}

// The element type picks the overload of parameterText. One text comes out per parameter, in
// order, so the positions in the pattern still match.
template <class Parameter>
List<std::string> parameterTexts(const List<Parameter>& parameters) {
  List<std::string> texts;
  for (const Parameter& parameter : parameters) texts.push_back(parameterText(parameter));
  return texts;
}

}  // namespace

List<std::string> getParameterList(const List<Ref<proto_parameter_info>>& parameters) {
  return parameterTexts(parameters);
}

List<std::string> getParameterList(const List<WireText>& keys) { return parameterTexts(keys); }

List<std::string> getParameterTexts(const List<Ref<proto_parameter_info>>& parameters) {
  List<std::string> texts;
  for (const auto& parameter : parameters) texts.push_back(rawParameterText(parameter));
  return texts;
}

std::optional<std::string> tryFormat(std::string_view pattern, const List<std::string>& arguments) {
  try {
    return formatList(pattern, arguments.items());
  } catch (const Failure&) {
    // Exceptions of other types pass through to the caller.
    return std::nullopt;
  }
}

std::string addSystemTip(std::string_view content, const List<Ref<proto_parameter_info>>& parameters) {
  return tryFormat(content, getParameterList(parameters)).value_or("");
}

std::string addSystemTip(std::string_view content, const List<WireText>& keys) {
  return tryFormat(content, getParameterList(keys)).value_or("");
}

std::string stringFormat(std::string_view pattern, const List<std::string>& arguments) {
  return tryFormat(pattern, arguments).value_or(unfilled(pattern));
}

std::string getMd5Hash(std::string_view text) { return toHex(md5(bytesOf(text))); }

std::string CompressString(std::string_view text) { return toBase64(gzip(bytesOf(text))); }

// Undoes the steps of CompressString in reverse order.
std::string DecompressString(std::string_view packed) { return std::string(textOf(gunzip(fromBase64(packed)))); }

bool checkIsEMail(std::string_view text) {
  static const std::regex address(R"([A-Za-z0-9_-]+(\.\w+)*@(\w+\.)+\w{2,5})");
  const std::string_view bare = trimmedView(text);
  // The length is tested first, so a longer text never reaches the recursive matcher.
  return bare.size() <= kMaxAddressLength && std::regex_match(bare.begin(), bare.end(), address);
}

}  // namespace pelundo::IncClass
