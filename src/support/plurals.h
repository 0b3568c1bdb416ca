#pragma once

// A wording that follows a count holds one form for each plural form of its language, between separators:
// "{0} ship||{0} ships" in English, three forms in Russian, one in Chinese, Japanese and Korean.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace pelundo {

inline constexpr std::string_view kPluralSeparator = "||";

/// How many forms a count's noun takes in a language: 1 in cn, tc, jp and kr, 3 in ru, 2 in the others.
int pluralFormCount(std::string_view language);

/// The form that `count` takes in a language, from 0. English, Spanish and Portuguese take the first for 1 alone,
/// French for 0 and 1; Russian the first for 1, 21, 31…, the second for 2 to 4, 22 to 24…, the third for the rest.
int pluralForm(std::string_view language, long long count);

/// The language whose rules choose the forms from now on: that of the wordings that are held.
void setPluralLanguage(std::string_view language);

/// The form of `wording` for its count: the first of `arguments` that is a whole number ("12" or "12,000"). Without
/// one, the last form, the general plural. A wording with other than its language's number of forms (English
/// shown for a missing translation) takes the English forms. A wording of one form is returned as it is.
std::string_view choosePluralForm(std::string_view wording, std::span<const std::string> arguments);

/// A wording shown as it stands, where it could not be filled: of a wording with forms, the general plural.
std::string unfilled(std::string_view wording);

}  // namespace pelundo
