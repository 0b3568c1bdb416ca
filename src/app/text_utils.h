#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "support/list.h"
#include "support/ref.h"

namespace pelundo {

struct proto_parameter_info;
class WireText;

namespace IncClass {

/// The parameters of a server message as the player should read them, ready for mark-up: names are escaped.
List<std::string> getParameterList(const List<Ref<proto_parameter_info>>& parameters);
List<std::string> getParameterList(const List<WireText>& keys);
/// The names as they stand, for a text that is escaped as a whole where it is shown (chat, whose texts carry tags of
/// shared places).
List<std::string> getParameterTexts(const List<Ref<proto_parameter_info>>& parameters);

/// `content` filled with the parameters; empty when they do not fit it.
std::string addSystemTip(std::string_view content, const List<Ref<proto_parameter_info>>& parameters);
std::string addSystemTip(std::string_view content, const List<WireText>& keys);

/// `pattern` filled with the arguments; nothing when they do not fit it.
std::optional<std::string> tryFormat(std::string_view pattern, const List<std::string>& arguments);
/// The same, but unfilled when they do not fit it.
std::string stringFormat(std::string_view pattern, const List<std::string>& arguments);

/// 32 hexadecimal digits in lower case.
std::string getMd5Hash(std::string_view text);

/// Base64 of the text's gzip.
std::string CompressString(std::string_view text);
/// Throws when `packed` did not come from CompressString.
std::string DecompressString(std::string_view packed);

/// Blanks around the address are allowed.
bool checkIsEMail(std::string_view text);

}  // namespace IncClass
}  // namespace pelundo
