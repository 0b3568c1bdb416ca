/*
 * Identifies a build in two ways: by the integer code of its store or channel, and by its app key
 * id, which tells the region. Both are grouped into IdList constants, so a caller asks one list
 * instead of repeating comparisons. The store lists span regions, as AppStoreList holds EN, CN, JP
 * and KR codes, so the region has to come from the key.
 */
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

namespace pelundo {

/// A fixed list that is asked whether it holds a value.
template <class T, std::size_t N>
struct IdList {
  // N has to match the number of values given: more do not compile, while fewer leave the rest
  // zero, so an IdList<int, 3> given two codes would also contain 0.
  std::array<T, N> values;

  // Compares whole values one after another, so a key matches only in full: Pelundo_IOS is found
  // in Pelundo_CN, but Pelundo_IOS_EN is not.
  constexpr bool contains(const T& value) const { return std::ranges::find(values, value) != values.end(); }
};

/// The store or channel that a build serves: the values of `Common::PlatCode`.
namespace PlatCode {
inline constexpr int Test = 10;
inline constexpr int PC = 1000;
inline constexpr int OurAndriod = 1111;
inline constexpr int OurAndriod_Inter = 2222;
inline constexpr int AppStoreIOS_EN = 1880;
inline constexpr int AppStoreIOS_CN = 1888;
inline constexpr int AppStoreIOS_JP = 1890;
inline constexpr int AppStoreIOS_KR = 1891;
inline constexpr int Xiao7_CL = 4020;
inline constexpr int Tap_CL = 4080;
inline constexpr int Samsung = 5555;
inline constexpr int Samsung_JP = 5556;
inline constexpr int Samsung_KR = 5557;
inline constexpr int Amazon = 5666;
inline constexpr int Amazon_JP = 5667;
inline constexpr int Amazon_KR = 5668;
inline constexpr int Vivo = 5777;
inline constexpr int GooglePlay = 5888;
inline constexpr int GooglePlay_JP = 5889;
inline constexpr int GooglePlay_KR = 5890;
inline constexpr int Huawei = 5999;
inline constexpr int Huawei_JP = 5981;
inline constexpr int Huawei_KR = 5982;
inline constexpr int Huawei_CN = 5980;
inline constexpr int SDK_Quick = 11000;

// The two codes lie on either side of LastWithOwnLogin, 1111 below 1999 and 2222 above it, so
// membership here does not tell how a build logs in.
inline constexpr IdList<int, 2> OurAndroidList{OurAndriod, OurAndriod_Inter};
inline constexpr IdList<int, 4> AppStoreList{AppStoreIOS_EN, AppStoreIOS_CN, AppStoreIOS_JP, AppStoreIOS_KR};
inline constexpr IdList<int, 3> GooglePlayList{GooglePlay, GooglePlay_JP, GooglePlay_KR};
inline constexpr IdList<int, 3> SamsungList{Samsung, Samsung_JP, Samsung_KR};
inline constexpr IdList<int, 3> AmazonList{Amazon, Amazon_JP, Amazon_KR};
// 5999 lies apart from 5980 to 5982, so the codes are listed rather than tested as a range.
inline constexpr IdList<int, 4> HuaweiList{Huawei, Huawei_JP, Huawei_KR, Huawei_CN};

/// A build above this code logs in through its platform, and one above `LastWithoutChannel` through a channel's SDK.
inline constexpr int LastWithOwnLogin = 1999;
// SDK_Quick, 11000, is above both limits, so a chain of tests has to try this higher one first.
// 10000 itself still counts as without a channel.
inline constexpr int LastWithoutChannel = 10000;
}  // namespace PlatCode

/// App key ids by region: `AppKey::Pelundo_CN.contains(Common::AppKeyId)`.
namespace AppKey {
inline constexpr IdList<std::string_view, 1> Pelundo_PC{"Pelundo_PC"};
inline constexpr IdList<std::string_view, 9> Pelundo_CN{"rhbjtv9585",    "Pelundo_0",         "Pelundo_1",
                                                        "Pelundo_Tap",   "Pelundo_IOS",       "Pelundo_Quick_CL",
                                                        "Pelundo_Xiao7", "Pelundo_Xiao7_IOS", "Pelundo_Huawei_CL"};
// All of these but Pelundo_Vivo stand in PelundoEditJp too, as does one key of Pelundo_CN, so the
// lists are not mutually exclusive.
inline constexpr IdList<std::string_view, 6> Pelundo_Inter{"Pelundo_IOS_EN", "Pelundo_Google", "Pelundo_Amazon",
                                                           "Pelundo_Huawei", "Pelundo_Vivo",   "Pelundo_Samsung"};
inline constexpr IdList<std::string_view, 5> Pelundo_JP{"Pelundo_IOS_JP", "Pelundo_Google_JP", "Pelundo_Amazon_JP",
                                                        "Pelundo_Huawei_JP", "Pelundo_Samsung_JP"};
inline constexpr IdList<std::string_view, 5> Pelundo_KR{"Pelundo_IOS_KR", "Pelundo_Google_KR", "Pelundo_Amazon_KR",
                                                        "Pelundo_Huawei_KR", "Pelundo_Samsung_KR"};
/// Builds whose app key id `config.json` may replace by language.
inline constexpr IdList<std::string_view, 6> PelundoEditJp{"Pelundo_IOS_EN", "Pelundo_Google",  "Pelundo_Huawei",
                                                           "Pelundo_Amazon", "Pelundo_Samsung", "rhbjtv9585"};
}  // namespace AppKey

}  // namespace pelundo
