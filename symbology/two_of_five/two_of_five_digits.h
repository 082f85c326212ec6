#pragma once
// The five narrow/wide elements of each digit, shared by interleaved and industrial 2 of 5.

#include <array>

namespace qlt {

inline constexpr std::array<const char16_t*, 10> kTwoOfFiveDigits = {
    u"nnwwn", u"wnnnw", u"nwnnw", u"wwnnn", u"nnwnw",
    u"wnwnn", u"nwwnn", u"nnnww", u"wnnwn", u"nwnwn"};

}  // namespace qlt
