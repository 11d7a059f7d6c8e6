#pragma once
// The pieces of the GIF file format that the reader exposes (version, header, palette),
// under the library's names; the decoder itself is the framework's picture codec.

#include <kokit/framework/GifFormat.h>

namespace kokit {

using fw::TGifPalette;
using fw::TGifVer;
using fw::TGIFHeader;
using fw::TInternalColor;

} // namespace kokit
