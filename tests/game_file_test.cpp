/*
 * Checks how a game file gets into a caller's buffer, directly or through a port that may read it
 * out of a disk image, and how the command line picks that port and image. The cases sit mostly in
 * tables: each one sets up its input, makes the call while messages are caught, then compares the
 * output, the status and the bytes or values left behind. The direct reads use full paths, so
 * their expected messages need the path filled in. The port reads run inside the temporary folder,
 * so short names stand in their messages unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/fat12_writer.h"
#include "fixtures/fat12_writer.h"
#include "fixtures/file_bytes.h"
#include "gamedata/gamedata.h"
#include "tests/support/in_folder.h"
#include "tests/support/message_catcher.h"
#include "tests/support/process.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// Buffers start out filled with this byte, so that a write past the wanted length shows up as a
// changed byte.
constexpr std::uint8_t untouched = 0xA5;

// '@' in an expected message stands for a path made at run time.
std::string with_path(std::string text, const std::string& path)
{
    // The search goes on behind the inserted path, so an '@' within the path itself is not
    // replaced again and the loop ends.
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + path.size()))
        text.replace(at, 1, path);
    return text;
}

}  // namespace

TEST(ReadGameFile, FillsTheBufferWithTheFirstLengthBytes)
{
    TempFolder folder;
    struct Case {
        const char* what;
        int file_bytes;  // -1: no file
        int length;
        int status;
        const char* output;
    } cases[] = {
        {"exact", 4096, 4096, 0, ""},
        {"longer", 39424 + 700, 39424, 0, ""},
        {"one byte short", 4095, 4096, -1, "error: read MAP '@'\n"},
        {"empty", 0, 4096, -1, "error: read MAP '@'\n"},
        {"empty, nothing wanted", 0, 0, 0, ""},
        {"missing", -1, 4096, game_file_unopened, "error: open '@'\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string path = folder.file(std::string(c.what) + ".dat");
        // The -1 of a missing file must become 0 before the cast, which would otherwise turn it
        // into a huge size.
        Bytes contents = pattern_bytes(static_cast<std::size_t>(c.file_bytes < 0 ? 0 : c.file_bytes), 11);
        // A length of 0 still creates a file: an empty file gives -1, a missing one
        // game_file_unopened.
        if (c.file_bytes >= 0)
            write_file(path, contents);
        // The 100 spare bytes are the guard: with a length of 4096, bytes 4096 to 4195 must still
        // hold the fill afterwards.
        Bytes buffer(static_cast<std::size_t>(c.length) + 100, untouched);
        MessageCatcher messages;
        int status = read_game_file(path.c_str(), buffer.data(), c.length);
        EXPECT_EQ(messages.take(), with_path(c.output, path));
        EXPECT_EQ(status, c.status);
        // Only a successful read promises anything about the buffer, so failed cases check just
        // the status and the message.
        if (c.status == 0) {
            auto end = buffer.begin() + c.length;
            EXPECT_EQ(Bytes(buffer.begin(), end), Bytes(contents.begin(), contents.begin() + c.length));
            EXPECT_EQ(Bytes(end, buffer.end()), Bytes(100, untouched));
        }
    }
}

TEST(ReadPortFile, ReadsByPortAndAddsItsOwnLine)
{
    TempFolder folder;
    const Bytes contents = pattern_bytes(4096, 12);
    Fat12Disk disk;
    disk.add_file("dungeon.dat", contents, {30, 8, 2, 15});
    write_file(folder.file("DUNGEON.DAT"), contents);
    write_file(folder.file("SHORT.DAT"), Bytes(100));
    // The two default images differ in form, FDI and bare disk. A case without a named image
    // therefore passes only if its port picks the right name and reads it in the right form.
    write_file(folder.file(default_image_name[0]), disk.fdi());
    write_file(folder.file(default_image_name[1]), disk.disk());
    write_file(folder.file("other.fdi"), disk.fdi());
    Fat12Disk empty;
    // A disk without files can still be read as a disk, so the failure comes from the search for
    // the name, not from the image.
    write_file(folder.file("empty.xdf"), empty.disk());

    struct Case {
        const char* what;
        Port port;
        const char* image;
        const char* file;
        int status;
        // Lines run from the innermost failure outwards. If the image can't be opened, the disk
        // image line names it alone; once it is open, that line names image and file.
        const char* output;
    } cases[] = {
        {"plain file", Port::pc, nullptr, "DUNGEON.DAT", 0, ""},
        {"plain file ignores a named image", Port::pc, "missing.fdi", "DUNGEON.DAT", 0, ""},
        {"plain file missing", Port::pc, nullptr, "DUNGEON.CBT", -1,
         "error: open 'DUNGEON.CBT'\nerror: read map data 'DUNGEON.CBT'\n"},
        {"plain file short", Port::pc, nullptr, "SHORT.DAT", -1,
         "error: read MAP 'SHORT.DAT'\nerror: read map data 'SHORT.DAT'\n"},
        {"PC-9801 default image", Port::pc98, nullptr, "DUNGEON.DAT", 0, ""},
        {"X68000 default image", Port::x68k, nullptr, "DUNGEON.DAT", 0, ""},
        {"PC-9801 named image", Port::pc98, "other.fdi", "DUNGEON.DAT", 0, ""},
        {"missing image", Port::pc98, "missing.fdi", "DUNGEON.DAT", -1,
         "open error 'missing.fdi'\nerror: read disk image 'missing.fdi'\n"
         "error: read map data 'missing.fdi/DUNGEON.DAT'\n"},
        {"FDI image read as a bare disk", Port::x68k, "other.fdi", "DUNGEON.DAT", -1,
         "fat error 'DUNGEON.DAT'\nerror: read disk image 'other.fdi/DUNGEON.DAT'\n"
         "error: read map data 'other.fdi/DUNGEON.DAT'\n"},
        {"file not on the disk", Port::x68k, "empty.xdf", "DUNGEON.DAT", -1,
         "can't find 'DUNGEON.DAT'\nerror: read disk image 'empty.xdf/DUNGEON.DAT'\n"
         "error: read map data 'empty.xdf/DUNGEON.DAT'\n"},
    };
    // Image and file names in the cases are relative, so they resolve only from within this
    // folder.
    InFolder here(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh buffer for each case keeps bytes from an earlier success from passing for a new
        // read.
        Bytes buffer(4096, untouched);
        MessageCatcher messages;
        int status = read_port_file(c.port, c.image, c.file, buffer.data(), 4096);
        EXPECT_EQ(messages.take(), c.output);
        EXPECT_EQ(status, c.status);
        if (c.status == 0) {
            EXPECT_EQ(buffer, contents);
        }
    }
}

TEST(ReadPortFile, MissingDefaultImagesAreNamedInEveryLine)
{
    TempFolder folder;
    InFolder here(folder.path());
    Bytes buffer(16);
    // One catcher spans both calls, so the order of their messages is checked too.
    MessageCatcher messages;
    EXPECT_EQ(read_port_file(Port::pc98, nullptr, "DUNGEON.CBT", buffer.data(), 16), -1);
    EXPECT_EQ(read_port_file(Port::x68k, nullptr, "DUNGEON.DAT", buffer.data(), 16), -1);
    EXPECT_EQ(messages.take(),
              "open error 'U5_Program.fdi'\n"
              "error: read disk image 'U5_Program.fdi'\n"
              "error: read map data 'U5_Program.fdi/DUNGEON.CBT'\n"
              "open error 'u5-program.xdf'\n"
              "error: read disk image 'u5-program.xdf'\n"
              "error: read map data 'u5-program.xdf/DUNGEON.DAT'\n");
}

// The result counts the arguments used: 1 for a port, 2 for --disk and its value, 0 for anything
// else, and -1 when the value is missing. Choosing --pc also clears the image, while the other two
// ports keep it. The value of --disk is taken as it stands: "--disk --pc" uses 2, sets the image
// to "--pc" and leaves the port alone.
TEST(TakePortOption, SetsThePortAndTheImage)
{
    struct Case {
        std::vector<std::string> args;  // from the option on
        Port port_before;
        const char* image_before;
        int used;
        Port port;
        const char* image;  // expected afterwards
        const char* output;
    } cases[] = {
        {{"--pc"}, Port::x68k, "a.xdf", 1, Port::pc, nullptr, ""},
        {{"--pc98", "x"}, Port::pc, "a.xdf", 1, Port::pc98, "a.xdf", ""},
        {{"--x68k"}, Port::pc98, nullptr, 1, Port::x68k, nullptr, ""},
        {{"--disk", "my.fdi", "--pc"}, Port::pc98, nullptr, 2, Port::pc98, "my.fdi", ""},
        {{"--disk", "--pc"}, Port::x68k, "a.xdf", 2, Port::x68k, "--pc", ""},
        // The walk refuses it, in the program's own form.
        {{"--disk"}, Port::pc98, "a.xdf", -1, Port::pc98, "a.xdf", ""},
        {{"--PC98"}, Port::pc, nullptr, 0, Port::pc, nullptr, ""},
        {{"--pc98x"}, Port::pc, nullptr, 0, Port::pc, nullptr, ""},
        {{"-disk", "a"}, Port::pc, nullptr, 0, Port::pc, nullptr, ""},
        {{"DUNGEON.DAT"}, Port::x68k, "a.xdf", 0, Port::x68k, "a.xdf", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " with " + std::to_string(c.args.size()) + " arguments");
        std::vector<char*> args;
        // The pointers borrow the strings of the case, which outlive the call and the image
        // pointer checked below. No null pointer ends the list, so the count alone marks its end.
        for (const std::string& arg : c.args)
            args.push_back(const_cast<char*>(arg.c_str()));
        Port port = c.port_before;
        const char* image = c.image_before;
        MessageCatcher messages;
        int used = take_port_option(static_cast<int>(args.size()), args.data(), &port, &image);
        EXPECT_EQ(messages.take(), c.output);
        EXPECT_EQ(used, c.used);
        EXPECT_EQ(port, c.port);
        // A null image becomes "(none)" first, because a std::string must not be built from a null
        // pointer.
        EXPECT_EQ(image == nullptr ? std::string("(none)") : std::string(image),
                  c.image == nullptr ? std::string("(none)") : std::string(c.image));
    }
}
