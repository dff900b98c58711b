// The suite's contact line: the last line of every program's about box,
// under "please contact". Short enough for the narrowest of those lines.
#pragma once

#include <string_view>

namespace shell {

inline constexpr std::string_view kContactLine = "help@example.com";

}  // namespace shell
