#pragma once
// UTF-8 <-> code points for the caption renderer, which breaks lines by characters.

#include <string>
#include <string_view>

namespace kokit::detail {

/// Decodes UTF-8; every byte that does not start a valid sequence becomes U+FFFD, so that
/// damaged captions still draw and every index stays a whole character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

} // namespace kokit::detail
