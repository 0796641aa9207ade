// The PNG file around a picture's compressed stream: the signature, then the
// chunks IHDR, PLTE (for an indexed picture), IDAT and IEND, each with its
// length and its CRC.
#pragma once

#include <cstdio>

#include "png/png_rows.h"
#include "png/png_stream.h"

// Writes the whole file to the stream. A stream without bytes stores the
// rows as they are, in stored blocks. true when every write succeeded.
bool write_png_chunks(std::FILE* file, const PngRows& rows, const PngStream& stream);
