// The line that ends a run which wrote the atlas, from the tally of the
// files put in place, the folder as given and the parts left out.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/case_name.h"
#include "vaultatlas/closing_line.h"

namespace {

// Rows of inputs are paired with the exact sentence expected from closing_line, compared whole, so
// spacing and punctuation count too. The suite at the end supplies the rows as parameters, and the
// single test body runs once for each with no state carried over. A new case therefore needs just
// another row.
struct LineCase {
    const char* label;
    int files;
    std::uintmax_t bytes;
    const char* folder;
    std::vector<std::string> left_out;
    const char* line;
};

// gtest finds this by argument-dependent lookup; without it a failing parameter would be shown as
// raw bytes.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.label;
}

class ClosingLine : public testing::TestWithParam<LineCase> {};

TEST_P(ClosingLine, CountsTheFilesAndNamesThePageToOpen)
{
    const LineCase& c = GetParam();
    // The folder is quoted as given, but the path to open is built from it: "made/atlas//" loses
    // both trailing separators before "/index.html" is added, while "/" becomes "/index.html".
    EXPECT_EQ(closing_line({c.files, c.bytes}, c.folder, c.left_out), c.line);
}

// A megabyte is 1'000'000 bytes here, rounded to the nearest tenth: 12'149'999 gives 12.1 and
// 12'150'001 gives 12.2, on either side of the half. 49'999 falls just short of 0.1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingLine,
    testing::Values(
        LineCase{"whole_atlas", 839, 12'149'999, "atlas", {},
                 "wrote 839 files (12.1 MB) into 'atlas': open atlas/index.html"},
        LineCase{"rounds_to_the_nearer_tenth", 839, 12'150'001, "atlas", {},
                 "wrote 839 files (12.2 MB) into 'atlas': open atlas/index.html"},
        LineCase{"under_a_tenth", 2, 49'999, "out", {},
                 "wrote 2 files (0.0 MB) into 'out': open out/index.html"},
        LineCase{"one_file", 1, 1'000'000, "out", {},
                 "wrote 1 file (1.0 MB) into 'out': open out/index.html"},
        LineCase{"separators_at_the_end", 3, 0, "made/atlas//", {},
                 "wrote 3 files (0.0 MB) into 'made/atlas//': open made/atlas/index.html"},
        LineCase{"root_folder", 3, 0, "/", {},
                 "wrote 3 files (0.0 MB) into '/': open /index.html"},
        LineCase{"absolute_path", 5, 2'500'000, "/home/avatar/u5/atlas", {},
                 "wrote 5 files (2.5 MB) into '/home/avatar/u5/atlas': open "
                 "/home/avatar/u5/atlas/index.html"},
        LineCase{"words_a_shell_splits", 5, 0, "my atlas", {},
                 "wrote 5 files (0.0 MB) into 'my atlas': open \"my atlas/index.html\""},
        LineCase{"letters_of_other_scripts", 5, 0, "Karte-\xC3\xBC", {},
                 "wrote 5 files (0.0 MB) into 'Karte-\xC3\xBC': open Karte-\xC3\xBC/index.html"},
        LineCase{"one_part_left_out", 700, 9'000'000, "atlas", {"the castles' people"},
                 "wrote 700 files (9.0 MB) into 'atlas': open atlas/index.html; left out: the "
                 "castles' people"},
        LineCase{"parts_left_out", 600, 8'000'000, "atlas", {"the castles' people", "Britannia"},
                 "wrote 600 files (8.0 MB) into 'atlas': open atlas/index.html; left out: the "
                 "castles' people, Britannia"}),
    CaseName());

}  // namespace
