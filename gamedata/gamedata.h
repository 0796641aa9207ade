// gamedata/, on base/: the game's files as bytes, without their meaning:
// the command line's port and disk options, the tile file's unpacking and
// the data files, read as plain files (PC/AT port) or out of a FAT12 floppy
// disk image with 1024-byte sectors (PC-9801 FDI and X68000 XDF).
#pragma once

#include <cstdint>

#include "base/buffer.h"

enum class Port { pc = 0, pc98 = 2, x68k = 3 };

// The images read when the command line names none: PC-9801 first, then X68000.
extern const char* const default_image_name[2];

// Bytes in front of sector 0 of the disk in the port's image file.
int port_disk_offset(Port port);
// The image a port reads: the one named, else the port's default; none for pc.
const char* port_disk_image(Port port, const char* named_image);

// One disk image in memory for the length of one read_image_file call. The
// record owns its buffers; a failed open leaves it cleared.
struct DiskImage {
    std::int32_t disk_offset;
    std::int32_t image_size;
    OwnedBuffer image_bytes;
    std::int32_t cluster_count;
    OwnedBuffer fat;  // cluster_count entries, read with fat_entry
};

// Reads the first length bytes of the file at path. 0; game_file_unopened
// after "error: open 'PATH'" (explained, base/file_failure.h: "error: read
// 'PATH': REASON"); or -1 after "error: read MAP 'PATH'" when the file is
// shorter.
constexpr int game_file_unopened = -2;
int read_game_file(const char* path, std::uint8_t* buffer, int length);
int read_image_file(const char* image_path, const char* file_name, std::uint8_t* buffer,
                    int length, int disk_offset);

int open_disk_image(DiskImage* image, const char* image_path, int disk_offset);
int copy_image_file(const DiskImage* image, const char* file_name, std::uint8_t* buffer,
                    int length, int ignore_case);
// Releases the buffers, then the record itself (allocated with new) when
// release_record is set, else clears it, so a second call does nothing.
void free_disk_image(DiskImage* image, bool release_record);
// The decoded FAT, or null when its size does not fit or memory is
// exhausted; prints nothing, the caller names the image that failed.
OwnedBuffer decode_fat12(const std::uint8_t* image_bytes, std::int32_t image_size,
                         std::int32_t disk_offset, std::int32_t* cluster_count);
// The entry of a cluster in a decoded FAT: the next cluster of its chain.
std::int32_t fat_entry(const std::uint8_t* fat, std::int32_t cluster);
// 0, or -1 when the name does not fit the 8 + 3 form. out gets 11 bytes and a zero.
int make_directory_name(char out[12], const char* file_name);

// Every program reads a game file alike: by port, as a plain file or
// from the image, adding "error: read HOLDS 'FILE'" after the reader's lines,
// where holds says what the file is: "map data" for both files of vaultplan
// and vaultcell, "room file" for the atlas's DUNGEON.CBT; but for a plain
// file that could not be opened, whose explained line says all.
int read_port_file(Port port, const char* disk_image, const char* file_name,
                   std::uint8_t* buffer, int length, const char* holds = "map data");

// A game file whose length varies, read whole: its bytes, length of them.
struct WholeFile {
    OwnedBuffer bytes;
    int length;
};

// Statuses of the whole-file readers besides 0 and -1: the plain file is not
// there, or the image holds no file of that name. Nothing is printed then
// and nothing is allocated, so that an optional file may be left out.
constexpr int file_absent = 1;
// The buffer for the file's bytes could not be had, after the line of
// exhausted memory: a failure of the run, not of the file.
constexpr int file_memory_exhausted = -2;

// The directory entry's size of the file on the image, or -1 when the image
// holds no such file or the name does not fit the 8 + 3 form; prints nothing.
std::int64_t image_file_size(const DiskImage* image, const char* file_name, int ignore_case);

// Read a whole file of at most max_length bytes into a buffer of its own
// length: 0, file_absent, file_memory_exhausted, or -1 after the reader's
// lines (a longer file is refused as "error: read 'FILE': longer than N
// bytes").
int read_whole_game_file(const char* path, int max_length, WholeFile* file);
int read_whole_image_file(const char* image_path, const char* file_name, int max_length,
                          int disk_offset, WholeFile* file);
// The same by port, from the plain file or the port's image.
int read_whole_port_file(Port port, const char* disk_image, const char* file_name,
                         int max_length, WholeFile* file);

// The port options of both command lines: "--pc" (which also forgets an image
// named earlier), "--pc98", "--x68k" and "--disk" with the image path that
// follows it, whatever it looks like. args[0] is the option; count arguments
// remain. Returns the number of arguments used (1 or 2), 0 when args[0] is
// none of these options, or -1 when "--disk" has no image after it, which
// the command line's walk refuses in the program's own words.
int take_port_option(int count, char* const* args, Port* port, const char** disk_image);
