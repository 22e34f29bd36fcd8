/*
 * Writes small tables to a temporary folder, opens them as a CSVFile and compares the cells
 * collected by Rows. The first test covers how a line is cut into cells, the second how several
 * files gather in one table until Close.
 */
#include "zelibng/files/CSVFile.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::vector<std::string>> Rows(const CSVFile& table)
{
    std::vector<std::vector<std::string>> rows(table.GetNumberOfRows());
    for (unsigned r = 0; r < table.GetNumberOfRows(); ++r)
        for (unsigned c = 0; c < table.GetNumberOfColumsForRow(r); ++c)
            rows[r].push_back(table.GetCell(r, c));
    return rows;
}

using Table = std::vector<std::vector<std::string>>;

}   // namespace

TEST(CsvTable, SplitsAtCommasAndSemicolons)
{
    TemporaryFolder folder;
    const std::string longCell(300, 'w');
    // A separator ends a cell and does not open another, so "a,b," has two cells while "a,,b" has
    // three. An empty line is a row without cells.
    const struct
    {
        const char* what;
        std::string bytes;
        Table rows;
    } cases[] = {
        {"both separators", "a;b,c\n", {{"a", "b", "c"}}},
        {"empty cell inside", "a,,b\n", {{"a", "", "b"}}},
        {"final separator", "a,b,\n", {{"a", "b"}}},
        {"empty line", "\nx\n", {{}, {"x"}}},
        {"leading separator", ",x", {{"", "x"}}},
        {"cr lf like lf", "a,b\r\nc\r\n", {{"a", "b"}, {"c"}}},
        {"quotes are plain characters", "\"a,b\"\n", {{"\"a", "b\""}}},
        {"long cells are kept whole", longCell + ";x", {{longCell, "x"}}},
    };
    for (const auto& c : cases) {
        folder.Write("table.csv", c.bytes);
        CSVFile table;
        table.Open(folder / "table.csv");
        EXPECT_EQ(Rows(table), c.rows) << c.what;
    }
}

TEST(CsvTable, OpenAppendsAndEmptyRowsCanBeRemoved)
{
    TemporaryFolder folder;
    folder.Write("one.csv", "Name;Sword\n;;;\n\n\n");
    folder.Write("two.csv", "Hal;3");
    CSVFile table;
    table.Open(folder / "one.csv");
    table.Open(folder / "two.csv");
    // one.csv ends in two empty lines but leaves one row without cells; the rows of two.csv follow
    // it.
    EXPECT_EQ(Rows(table), (Table{{"Name", "Sword"}, {"", "", ""}, {}, {"Hal", "3"}}));
    // Works on whole rows: the one with three empty cells goes as well as the one without cells.
    table.RemoveEmptyFields();
    EXPECT_EQ(Rows(table), (Table{{"Name", "Sword"}, {"Hal", "3"}}));

    try {
        table.Open(folder / "missing.csv");
        ADD_FAILURE() << "no exception";
    } catch (const CSVFileError& error) {
        EXPECT_STREQ(error.what(), "Csv file not found");
    }
    // The failed Open has left the rows loaded earlier in place.
    EXPECT_EQ(table.GetNumberOfRows(), 2u);
    table.Close();
    EXPECT_EQ(table.GetNumberOfRows(), 0u);
}
