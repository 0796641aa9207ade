// Which stream each program's lines reach. vaultplan and vaultcell print
// every line on standard output; vaulttiles and vaultatlas keep standard
// output for what they are asked for (usage, version, the table) and say
// what went wrong on standard error, so that their data can be redirected.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/file_bytes.h"
#include "tests/support/case_name.h"
#include "tests/support/process.h"

namespace {

// One run of one program: its arguments, the file laid out for it, and the exit status and both
// streams it must leave. An empty string for a stream means that nothing at all may be written
// there.
struct StreamCase {
    const char* label;
    const char* program;
    std::vector<std::string> args;
    const char* table;  // a table file "t.txt" laid beside the run, or null
    int status;
    const char* output;  // standard output (or its first line, for a usage text)
    const char* errors;  // standard error
};

// GoogleTest finds this overload by the type of its argument and names a failing case by its
// label, where it would otherwise dump the raw bytes of the struct.
void PrintTo(const StreamCase& c, std::ostream* out)
{
    *out << c.label;
}

std::string first_line(const std::string& text)
{
    // The newline is kept, so "usage: a\nb\n" gives "usage: a\n". Without a newline, find returns
    // npos, adding 1 wraps it to 0, and the result is empty, so an unfinished line never passes
    // for a usage line.
    return text.substr(0, text.find('\n') + 1);
}

class MessageStreams : public testing::TestWithParam<StreamCase> {};

TEST_P(MessageStreams, EachLineReachesItsStream)
{
    const StreamCase& c = GetParam();
    // Made anew for each case. The test itself puts nothing but t.txt in it, and the failing cases
    // count on that: they expect TILES.16 and p.bmp not to be found.
    TempFolder folder;
    // The null check comes first because building a std::string from a null pointer is undefined.
    if (c.table != nullptr) {
        const std::string text = c.table;
        // The bytes go out without a closing zero: "0-255 999\n" makes a file of 10 bytes.
        write_file(folder.file("t.txt"), std::vector<unsigned char>(text.begin(), text.end()));
    }
    const ProgramResult result = run_program(c.program, c.args, folder.path());
    // These are EXPECTs, so one run reports a wrong status, output and error text together.
    EXPECT_EQ(result.status, c.status);
    // The whole argument list must be the one help option; help given beside other arguments would
    // be compared in full. The "-h" that vaultplan and vaultcell refuse passes through here too,
    // and first_line leaves their one-line answer as it is.
    const bool usage = c.args == std::vector<std::string>{"--help"} ||
                       c.args == std::vector<std::string>{"-h"};
    EXPECT_EQ(usage ? first_line(result.output) : result.output, c.output);
    // Compared in full even for usage cases, so a stray line on standard error fails the case.
    EXPECT_EQ(result.errors, c.errors);
}

// vaultplan ends with 1 whether it refuses an option or fails at its work; the other three keep 1
// for a refused option and 2 for a failure. VAULT_VERSION has to be a string literal, since it is
// joined to its neighbours when compiled. In the refused table, tile 999 is above 511, so not even
// a part of the table may reach standard output.
INSTANTIATE_TEST_SUITE_P(
    Programs, MessageStreams,
    testing::Values(
        StreamCase{"vaultplan_refused", VAULTPLAN_PATH, {"--no-such"}, nullptr, 1,
                   "unknown option '--no-such'\n", ""},
        StreamCase{"vaultplan_failed", VAULTPLAN_PATH, {}, nullptr, 1,
                   "error: open 'vaultplan.bmp'\n", ""},
        StreamCase{"vaultplan_help", VAULTPLAN_PATH, {"--help"}, nullptr, 1,
                   "usage: vaultplan [options] [SHAPES-FILE]\n", ""},
        StreamCase{"vaultcell_refused", VAULTCELL_PATH, {"--no-such"}, nullptr, 1,
                   "unknown option '--no-such'\n", ""},
        StreamCase{"vaultcell_failed", VAULTCELL_PATH, {}, nullptr, 2,
                   "error: open 'vaultcell.bmp'\n", ""},
        StreamCase{"vaulttiles_refused", VAULTTILES_PATH, {"--no-such"}, nullptr, 1, "",
                   "vaulttiles: unknown option '--no-such' (try --help)\n"},
        StreamCase{"vaulttiles_failed", VAULTTILES_PATH, {}, nullptr, 2, "",
                   "vaulttiles: error: read 'TILES.16': No such file or directory\n"},
        StreamCase{"vaulttiles_table_refused", VAULTTILES_PATH,
                   {"--print-table", "--table", "t.txt"}, "0-255 999\n", 2, "",
                   "vaulttiles: error: table 't.txt' line 1: tile is not a number from 0 to 511\n"},
        StreamCase{"vaulttiles_help", VAULTTILES_PATH, {"--help"}, nullptr, 0,
                   "usage: vaulttiles [options] [TILES-FILE]\n", ""},
        StreamCase{"vaulttiles_short_help", VAULTTILES_PATH, {"-h"}, nullptr, 0,
                   "usage: vaulttiles [options] [TILES-FILE]\n", ""},
        StreamCase{"vaulttiles_version", VAULTTILES_PATH, {"--version"}, nullptr, 0,
                   "vaulttiles version " VAULT_VERSION "\n", ""},
        StreamCase{"vaultatlas_refused", VAULTATLAS_PATH, {"--no-such"}, nullptr, 1, "",
                   "vaultatlas: unknown option '--no-such' (try --help)\n"},
        StreamCase{"vaultatlas_failed", VAULTATLAS_PATH, {"--plan-sheet", "p.bmp"}, nullptr, 2,
                   "", "vaultatlas: error: read 'p.bmp': No such file or directory\n"},
        StreamCase{"vaultatlas_help", VAULTATLAS_PATH, {"--help"}, nullptr, 0,
                   "usage: vaultatlas [options] [OUT-DIR]\n", ""},
        StreamCase{"vaultatlas_short_help", VAULTATLAS_PATH, {"-h"}, nullptr, 0,
                   "usage: vaultatlas [options] [OUT-DIR]\n", ""},
        StreamCase{"vaultatlas_version", VAULTATLAS_PATH, {"--version"}, nullptr, 0,
                   "vaultatlas version " VAULT_VERSION "\n", ""},
        // vaultplan and vaultcell know no "-h", and end their answers with 1.
        StreamCase{"vaultplan_short_help", VAULTPLAN_PATH, {"-h"}, nullptr, 1,
                   "unknown option '-h'\n", ""},
        StreamCase{"vaultcell_short_help", VAULTCELL_PATH, {"-h"}, nullptr, 1,
                   "unknown option '-h'\n", ""},
        StreamCase{"vaultcell_version", VAULTCELL_PATH, {"--version"}, nullptr, 1,
                   "vaultcell version " VAULT_VERSION "\n", ""}),
    CaseName());

}  // namespace
