// The walk over the arguments that every program shares, driven with a
// made-up program: two names, the port options and options of its own, one
// of which takes two values and one of which is always refused; its
// refusals bare, as vaultplan's and vaultcell's, or in the form that names
// the program and points to --help, as vaulttiles' and vaultatlas's.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "gamedata/command_line.h"
#include "tests/support/case_name.h"
#include "tests/support/message_catcher.h"

namespace {

// Lists of words are fed to walk_command_line, and the printed lines, the status and the place
// where each word ended up are compared with a table. The Kind of a case decides how the
// CommandLine is filled in: its name slots, its port and own options, the wording of refusals and
// the status of help. The walk writes through pointers into one Program, and take_test_option gets
// that same Program back as its context, storing values and logging what it was offered. A
// MessageCatcher has to exist before anything is printed. A separate test at the end compares the
// shared port usage text.
enum class Kind {
    full,        // names, port options and options of its own
    no_ports,    // one name and options of its own
    ports_only,  // one name and the port options, as vaultplan
    named,       // as full, its refusals naming it
    tool,        // as named, answering help and version with status 0, as vaultatlas
};

// The walk's status of a command line whose run is to start.
constexpr int runs = -1;

// Collects what one walk delivers; refusal_name alone is an input. The defaults are the results
// expected when nothing was given, so an untouched field shows as null or Port::pc. The pair
// pointers refer to the argument words themselves, which must outlive this object.
struct Program {
    const char* refusal_name = nullptr;
    const char* first_name = nullptr;
    const char* second_name = nullptr;
    Port port = Port::pc;
    const char* disk_image = nullptr;
    const char* pair[2] = {nullptr, nullptr};
    std::string offered;  // each option offered to the program, after a space
};

void print_test_usage()
{
    // This text differs from the other expected outputs, so finding it proves that the walk called
    // this function.
    print_message(MessageStream::data, "usage: test\n");
}

// Takes an option at args[0], with count words left including the option itself. The result is the
// number of words used up, 0 for an option that is not known here, or -1 for a refusal whose
// message has already been printed. The walk turns 0 into its own "unknown option" line and adds
// nothing after -1.
int take_test_option(void* context, int count, char* const* args)
{
    Program* program = static_cast<Program*>(context);
    // Logged before the option is recognised, so unknown ones show up too: "--flag --bogus" leaves
    // " --flag --bogus". Options that the walk handles itself do not appear, which is how the
    // table tells who took what.
    program->offered += std::string(" ") + args[0];
    if (std::strcmp(args[0], "--flag") == 0)
        return 1;
    if (std::strcmp(args[0], "--pair") == 0) {
        // The option and its two values make three words. For "a --pair 1" the count here is 2, so
        // the pair is refused before args[2] is read.
        if (count < 3) {
            print_refusal(program->refusal_name, "no pair value");
            return -1;
        }
        // The values are stored without looking at them, so "--pair --help --pc98" keeps "--help"
        // as a value and neither prints the usage nor changes the port.
        program->pair[0] = args[1];
        program->pair[1] = args[2];
        // Counts the option as well as both values; a smaller number would make the walk read a
        // value again as a name or an option.
        return 3;
    }
    if (std::strcmp(args[0], "--refuse") == 0) {
        // Passing two numbers checks that formatted arguments survive the refusal, with or without
        // the program's name around it. In "a --refuse x" the count is 2, as "a" is already
        // behind.
        print_refusal(program->refusal_name, "refused %d of %d", 1, count);
        return -1;
    }
    return 0;
}

// Makes pointers comparable by content. Building a std::string from null is undefined, and a null
// result must stay distinct from an empty one: the row with an empty argument expects "" as its
// first name, not "(none)".
std::string text(const char* value)
{
    return value == nullptr ? "(none)" : value;
}

// One command line and all that it should leave behind. The status is either runs or the exit
// status with which the program should end. Of the two pair values just the first is compared, and
// offered lists the options in order, each after a space.
struct WalkCase {
    const char* label;
    Kind kind;
    std::vector<std::string> args;
    int status;
    const char* output;
    const char* first_name;  // nullptr: none
    const char* second_name;
    Port port;
    const char* disk_image;
    const char* pair_first;
    const char* offered;
};

// Lets gtest show the label of a failing row in place of its bytes.
void PrintTo(const WalkCase& c, std::ostream* out)
{
    *out << c.label;
}

class CommandLineWalk : public testing::TestWithParam<WalkCase> {};

// Checks the status, the lines printed, and where each argument went.
TEST_P(CommandLineWalk, HandsEachArgumentToItsTaker)
{
    const WalkCase& c = GetParam();
    // The walk takes pointers to writable characters, while the parameter is const, hence the
    // copy. Pointers into these strings end up in program, so the vector must stay unchanged and
    // alive until the last check.
    std::vector<std::string> words = c.args;
    std::vector<char*> args;
    // The loop variable has to be a reference, or the pointers would lead to copies that are gone
    // after each turn. No program name is put in front: the first word of the case is the first
    // one walked.
    for (std::string& word : words)
        args.push_back(word.data());

    Program program;
    const bool named = c.kind == Kind::named || c.kind == Kind::tool;
    // The same name goes to the walk and to take_test_option, so refusals from either side have
    // the same form.
    program.refusal_name = named ? "test" : nullptr;
    // Both slots are listed for all kinds, and name_slot_count limits how many may be filled. With
    // one slot, "a b" stores "a", refuses "b" and leaves second_name null.
    const char** const names[] = {&program.first_name, &program.second_name};
    // Null port and disk_image pointers switch the port options off. "--pc98" is then offered to
    // take_test_option like any other option, and is refused as unknown.
    const bool ports = c.kind != Kind::no_ports;
    // Without a taker an unknown option is refused at once, so offered stays empty even for
    // "--flag".
    const bool own_options = c.kind != Kind::ports_only;
    // The designators must follow the order in which the members are declared. In name_slot_count
    // the || binds tighter than the ?:, so full, named and tool get two slots and the other kinds
    // one.
    const CommandLine line = {
        .name_slots = names,
        .name_slot_count = c.kind == Kind::full || named ? 2 : 1,
        .port = ports ? &program.port : nullptr,
        .disk_image = ports ? &program.disk_image : nullptr,
        .print_usage = print_test_usage,
        .version_title = "test",
        .take_option = own_options ? take_test_option : nullptr,
        .options = own_options ? &program : nullptr,
        .refusal_name = program.refusal_name,
        .help = c.kind == Kind::tool ? HelpConvention::tool : HelpConvention::status_one,
    };
    // Created before the walk, so that usage, version and refusal lines all land in it.
    MessageCatcher messages;
    // No row expects 99, so a walk that ends the program without setting a status fails the check
    // below. When the walk returns true, runs replaces whatever was stored, letting one number
    // cover both outcomes.
    int status = 99;
    if (walk_command_line(static_cast<int>(args.size()), args.data(), &line, &status))
        status = runs;
    EXPECT_EQ(messages.take(), c.output);
    EXPECT_EQ(status, c.status);
    EXPECT_EQ(text(program.first_name), text(c.first_name));
    EXPECT_EQ(text(program.second_name), text(c.second_name));
    // Checked after refusals too: what was taken before the stop stays, as in "--pc98 --disk",
    // which ends with status 1 but leaves Port::pc98.
    EXPECT_EQ(program.port, c.port);
    EXPECT_EQ(text(program.disk_image), text(c.disk_image));
    EXPECT_EQ(text(program.pair[0]), text(c.pair_first));
    EXPECT_EQ(program.offered, c.offered);
}

// The literals are joined at compile time, so VAULT_VERSION must itself be a string literal and
// the expected line follows the version of the build. The leading "test" comes from version_title.
const char* const version_line = "test version " VAULT_VERSION "\n";

// Words are taken from left to right and the first refusal, help or version ends the walk: in "a b
// c --flag" the "c" is refused and "--flag" is not offered. Order matters for ports as well.
// "--disk u5.xdf --x68k --pc" ends with no image because --pc drops one given earlier, while "--pc
// --disk u5.xdf" keeps it.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineWalk,
    testing::Values(
        WalkCase{"nothing", Kind::full, {}, runs, "", nullptr, nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"names_in_order", Kind::full, {"a", "--flag", "b"}, runs, "", "a", "b", Port::pc,
                 nullptr, nullptr, " --flag"},
        WalkCase{"empty_argument_is_a_name", Kind::full, {""}, runs, "", "", nullptr, Port::pc,
                 nullptr, nullptr, ""},
        WalkCase{"name_past_the_slots", Kind::full, {"a", "b", "c", "--flag"}, 1,
                 "unneeded parameter 'c'\n", "a", "b", Port::pc, nullptr, nullptr, ""},
        WalkCase{"second_name_with_one_slot", Kind::ports_only, {"a", "b"}, 1,
                 "unneeded parameter 'b'\n", "a", nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"help_after_a_name", Kind::full, {"a", "--help", "--bogus"}, 1, "usage: test\n",
                 "a", nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"version_before_help", Kind::full, {"--version", "--help"}, 1, version_line,
                 nullptr, nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"version_after_a_refusal", Kind::full, {"--bogus", "--version"}, 1,
                 "unknown option '--bogus'\n", nullptr, nullptr, Port::pc, nullptr, nullptr,
                 " --bogus"},
        WalkCase{"unknown_after_a_good_option", Kind::full, {"--flag", "--bogus", "--help"}, 1,
                 "unknown option '--bogus'\n", nullptr, nullptr, Port::pc, nullptr, nullptr,
                 " --flag --bogus"},
        WalkCase{"lone_dash", Kind::full, {"-"}, 1, "unknown option '-'\n", nullptr, nullptr,
                 Port::pc, nullptr, nullptr, " -"},
        WalkCase{"other_case", Kind::full, {"--Help"}, 1, "unknown option '--Help'\n", nullptr,
                 nullptr, Port::pc, nullptr, nullptr, " --Help"},
        WalkCase{"last_port_wins", Kind::full, {"--pc98", "--x68k"}, runs, "", nullptr, nullptr,
                 Port::x68k, nullptr, nullptr, ""},
        WalkCase{"disk_image", Kind::full, {"--disk", "u5.fdi", "--pc98", "a"}, runs, "", "a",
                 nullptr, Port::pc98, "u5.fdi", nullptr, ""},
        WalkCase{"pc_forgets_the_image", Kind::full, {"--disk", "u5.xdf", "--x68k", "--pc"}, runs,
                 "", nullptr, nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"image_after_pc_kept", Kind::full, {"--pc", "--disk", "u5.xdf"}, runs, "", nullptr,
                 nullptr, Port::pc, "u5.xdf", nullptr, ""},
        WalkCase{"pc98_keeps_the_image", Kind::full, {"--disk", "u5.fdi", "--x68k", "--pc98"}, runs,
                 "", nullptr, nullptr, Port::pc98, "u5.fdi", nullptr, ""},
        WalkCase{"disk_takes_a_dash_value", Kind::full, {"--disk", "--help", "a"}, runs, "", "a",
                 nullptr, Port::pc, "--help", nullptr, ""},
        WalkCase{"disk_without_image", Kind::full, {"--pc98", "--disk"}, 1, "no disk image\n",
                 nullptr, nullptr, Port::pc98, nullptr, nullptr, ""},
        WalkCase{"option_with_values", Kind::full, {"--pair", "1", "2", "a"}, runs, "", "a", nullptr,
                 Port::pc, nullptr, "1", " --pair"},
        WalkCase{"values_that_look_like_options", Kind::full, {"--pair", "--help", "--pc98"}, runs,
                 "", nullptr, nullptr, Port::pc, nullptr, "--help", " --pair"},
        WalkCase{"option_missing_a_value", Kind::full, {"a", "--pair", "1"}, 1, "no pair value\n",
                 "a", nullptr, Port::pc, nullptr, nullptr, " --pair"},
        WalkCase{"refusal_ends_the_walk", Kind::full, {"--refuse", "--pc98", "--bogus", "b"}, 1,
                 "refused 1 of 4\n", nullptr, nullptr, Port::pc, nullptr, nullptr, " --refuse"},
        WalkCase{"no_ports_offers_pc98", Kind::no_ports, {"--pc98"}, 1,
                 "unknown option '--pc98'\n", nullptr, nullptr, Port::pc, nullptr, nullptr,
                 " --pc98"},
        WalkCase{"no_ports_offers_disk", Kind::no_ports, {"--disk", "u5.fdi"}, 1,
                 "unknown option '--disk'\n", nullptr, nullptr, Port::pc, nullptr, nullptr,
                 " --disk"},
        WalkCase{"no_ports_own_options", Kind::no_ports, {"--flag", "--pair", "1", "2", "a"}, runs,
                 "", "a", nullptr, Port::pc, nullptr, "1", " --flag --pair"},
        WalkCase{"no_ports_help", Kind::no_ports, {"--help"}, 1, "usage: test\n", nullptr,
                 nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"no_ports_version", Kind::no_ports, {"a", "--version"}, 1, version_line, "a",
                 nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"ports_only_refuses_others", Kind::ports_only, {"--x68k", "--flag"}, 1,
                 "unknown option '--flag'\n", nullptr, nullptr, Port::x68k, nullptr, nullptr, ""},
        WalkCase{"named_unknown_option", Kind::named, {"--flag", "--bogus", "--help"}, 1,
                 "test: unknown option '--bogus' (try --help)\n", nullptr, nullptr, Port::pc,
                 nullptr, nullptr, " --flag --bogus"},
        WalkCase{"named_name_past_the_slots", Kind::named, {"a", "b", "c"}, 1,
                 "test: unneeded parameter 'c' (try --help)\n", "a", "b", Port::pc, nullptr,
                 nullptr, ""},
        WalkCase{"named_disk_without_image", Kind::named, {"--pc98", "--disk"}, 1,
                 "test: no disk image (try --help)\n", nullptr, nullptr, Port::pc98, nullptr,
                 nullptr, ""},
        WalkCase{"named_option_missing_a_value", Kind::named, {"--pair", "1"}, 1,
                 "test: no pair value (try --help)\n", nullptr, nullptr, Port::pc, nullptr,
                 nullptr, " --pair"},
        WalkCase{"named_refusal_with_values", Kind::named, {"a", "--refuse", "x"}, 1,
                 "test: refused 1 of 2 (try --help)\n", "a", nullptr, Port::pc, nullptr,
                 nullptr, " --refuse"},
        WalkCase{"named_help_and_version_stay_plain", Kind::named, {"--version"}, 1,
                 version_line, nullptr, nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"tool_help", Kind::tool, {"a", "--help", "--bogus"}, 0, "usage: test\n", "a",
                 nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"tool_short_help", Kind::tool, {"--pc98", "-h"}, 0, "usage: test\n", nullptr,
                 nullptr, Port::pc98, nullptr, nullptr, ""},
        WalkCase{"tool_version", Kind::tool, {"--version", "--bogus"}, 0, version_line, nullptr,
                 nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"tool_refusal_before_help", Kind::tool, {"--bogus", "-h"}, 1,
                 "test: unknown option '--bogus' (try --help)\n", nullptr, nullptr, Port::pc,
                 nullptr, nullptr, " --bogus"},
        WalkCase{"tool_runs", Kind::tool, {"--flag", "a"}, runs, "", "a", nullptr, Port::pc,
                 nullptr, nullptr, " --flag"},
        // Only the tools take "-h": vaultplan and vaultcell refuse it as always.
        WalkCase{"named_short_help_is_unknown", Kind::named, {"-h"}, 1,
                 "test: unknown option '-h' (try --help)\n", nullptr, nullptr, Port::pc, nullptr,
                 nullptr, " -h"},
        WalkCase{"short_help_is_unknown", Kind::ports_only, {"-h"}, 1, "unknown option '-h'\n",
                 nullptr, nullptr, Port::pc, nullptr, nullptr, ""},
        WalkCase{"named_accepts_what_full_accepts", Kind::named,
                 {"--disk", "u5.fdi", "--pair", "1", "2", "a", "--x68k", "b"}, runs, "", "a", "b",
                 Port::x68k, "u5.fdi", "1", " --pair"}),
    CaseName());

TEST(PortUsage, NamesWhatTheImageHoldsAndTheDefaultImages)
{
    // The argument "room map" should appear once, in the --disk entry; the rest is fixed text. The
    // comparison is exact, so the column alignment and line ends are part of what is checked.
    MessageCatcher messages;
    print_port_usage("room map");
    EXPECT_EQ(messages.take(),
              "option: --pc|--pc98|--x68k      specify port of Ultima\n"
              "                                    --pc    PC/AT (default)\n"
              "                                    --pc98  PC-9801\n"
              "                                    --x68k  X68000\n"
              "        --disk DISK-IMG         read room map from specified image\n"
              "                                default image filename is\n"
              "                                    U5_Program.fdi (PC-9801)\n"
              "                                    u5-program.xdf (X68000)\n");
}

}  // namespace
