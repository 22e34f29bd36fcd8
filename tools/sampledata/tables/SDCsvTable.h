// One CSV table of the configuration folder, built row by row and written as the game's reader splits
// it: cells joined by commas, one row a line. The reader knows no quoting, splits at commas and
// semicolons alike, keeps at most 79 characters of a cell and drops a row whose first cell is empty, so
// a cell that breaks one of these rules is kept as the table's fault and the table is not written.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class SDCsvTable
{
public:
    static constexpr size_t kLongestCell = 79;

    // Rows may have fewer cells than the table has columns (the cells after them are empty), never more.
    explicit SDCsvTable(size_t columns) : muColumns(columns) {}

    void AddRow(const std::vector<std::string>& cells);

    size_t GetColumnCount() const { return muColumns; }
    const std::vector<std::vector<std::string>>& GetRows() const { return mRows; }

    // False, writing nothing, when a fault was kept; false too when the file cannot be written.
    bool Write(const std::filesystem::path& path);
    const std::string& GetFault() const { return mstrFault; }

private:
    void Fault(const std::string& what);

    size_t muColumns = 0;
    std::vector<std::vector<std::string>> mRows;
    std::string mstrFault;
};

// The cell of a number.
std::string SDCell(long value);
// The cell of a yes-or-no column.
std::string SDYesNo(bool value);
