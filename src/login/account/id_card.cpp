/*
 * Checks identity numbers and names by their form alone and works out ages, keeping no state and
 * asking no server. CheckCard chooses the rule by length; both rules want digits and a listed
 * province code, and yield the birth date, which ageOn can turn into an age.
 */
#include "login/account/id_card.h"

#include <algorithm>
#include <tuple>

#include "support/strings.h"

namespace pelundo::CheckIDCard {
namespace {

constexpr int kProvinces[] = {11, 12, 13, 14, 15, 21, 22, 23, 31, 32, 33, 34, 35, 36, 37, 41, 42, 43,
                              44, 45, 46, 50, 51, 52, 53, 54, 61, 62, 63, 64, 65, 71, 81, 82, 91};
constexpr int kWeights[] = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
constexpr std::string_view kCheckCharacters = "10x98765432";
constexpr std::size_t kBirthDateAt = 6;

bool isFromAProvince(std::string_view digits) {
  // The digit test runs first, so the parsing here and the arithmetic in CheckIDCard18 meet
  // nothing but digits.
  return std::ranges::all_of(digits, [](char c) { return c >= '0' && c <= '9'; }) &&
         std::ranges::count(kProvinces, parseInt(digits.substr(0, 2))) > 0;
}

std::optional<DateTime> dateOf(const std::string& yyyymmdd) {
  const DateTime date{parseInt(yyyymmdd.substr(0, 4)), parseInt(yyyymmdd.substr(4, 2)),
                      parseInt(yyyymmdd.substr(6, 2))};
  return date.valid() ? std::optional(date) : std::nullopt;
}

std::optional<DateTime> CheckIDCard18(std::string_view number) {
  const std::string_view body = number.substr(0, std::size(kWeights));
  if (!isFromAProvince(body)) return std::nullopt;
  int sum = 0;
  for (std::size_t place = 0; place < body.size(); ++place) sum += (body[place] - '0') * kWeights[place];
  // The weighted sum modulo 11 picks the expected last character: 167 leaves 2, which calls for x.
  // Lowering the case lets X pass as well.
  if (toLowerAscii(number).back() != kCheckCharacters[sum % kCheckCharacters.size()]) return std::nullopt;
  return dateOf(std::string(number.substr(kBirthDateAt, 8)));
}

// These were last issued in 1999.
std::optional<DateTime> CheckIDCard15(std::string_view number) {
  // This form has a two-digit year and no check character: 850312 is read as 19850312.
  return isFromAProvince(number) ? dateOf(concat("19", number.substr(kBirthDateAt, 6))) : std::nullopt;
}

}  // namespace

std::optional<DateTime> CheckCard(std::string_view idNumber) {
  if (idNumber.size() == 18) return CheckIDCard18(idNumber);
  return idNumber.size() == 15 ? CheckIDCard15(idNumber) : std::nullopt;
}

bool CheckName(std::string_view name) {
  // Characters beyond 16 bits arrive as surrogates, which lie outside this range, so they fail
  // too.
  return !name.empty() &&
         std::ranges::all_of(toUtf16(name), [](char16_t unit) { return unit >= 0x4E00 && unit <= 0x9FA5; });
}

std::optional<int> ageOn(const DateTime& today, const DateTime& birth) {
  if (birth > today) return std::nullopt;
  // Born on 20 May 2008, a player is 17 on 19 May 2026 and 18 a day later. A birth on 29 February
  // counts from 1 March in common years.
  const bool isBirthdayAhead = std::tie(today.month, today.day) < std::tie(birth.month, birth.day);
  return today.year - birth.year - (isBirthdayAhead ? 1 : 0);
}

}  // namespace pelundo::CheckIDCard
