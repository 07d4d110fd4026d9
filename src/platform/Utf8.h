// Stored text is outside input: what is not valid UTF-8 is replaced, the rest kept.
#pragma once

#include <string>
#include <string_view>

namespace tw {

bool isValidUtf8(std::string_view s);
// Each byte that does not start or continue a well-formed sequence becomes U+FFFD.
std::string validUtf8(std::string_view s);

}  // namespace tw
