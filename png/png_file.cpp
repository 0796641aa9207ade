/*
 * Takes a picture through rows and compression to a finished file.
 */
#include "png/png_file.h"

#include "base/replaced_file.h"
#include "png/png_chunks.h"

int write_png_rows(const std::string& path, const PngRows& rows, int level,
                   PngCompressor* compressor)
{
    PngStream stream = {};
    // Compressing comes before the replacement is opened, so a failure here leaves no temporary
    // file behind.
    if (compress_png_rows(compressor, level, rows, &stream) < 0)
        return -1;
    ReplacedFile file;
    if (open_replacement(path, &file) < 0)
        return -1;
    const bool written = write_png_chunks(file.stream, rows, stream);
    // Called after a failed write too, with the outcome passed along.
    return finish_replacement(&file, written);
}

int save_png_file(const std::string& path, const PngPicture& picture, int level)
{
    PngRows rows;
    if (make_png_rows(picture, &rows) < 0)
        return -1;
    PngCompressor compressor;
    return write_png_rows(path, rows, level, &compressor);
}
