/*
 * Checks rows as they are added, but reports a broken rule only when the table is written.
 */
#include "sampledata/tables/SDCsvTable.h"

#include "sampledata/resources/SDOutputFile.h"

void SDCsvTable::AddRow(const std::vector<std::string>& cells)
{
    // Taken before the row is added, so the first row, usually the headings, is row 0.
    const std::string row = "row " + std::to_string(mRows.size());
    if (cells.empty() || cells.front().empty())
        Fault(row + " has no first cell");
    if (cells.size() > muColumns)
        Fault(row + " has more cells than the table has columns");
    for (const std::string& cell : cells) {
        if (cell.find_first_of(",;\r\n") != std::string::npos)
            Fault(std::string(row).append(" has a cell that the reader would split: ").append(cell));
        if (cell.size() > kLongestCell)
            Fault(std::string(row).append(" has a cell longer than the reader keeps: ").append(cell));
    }
    // Kept even when faulty, so the numbers of later rows stay right.
    mRows.push_back(cells);
}

void SDCsvTable::Fault(const std::string& what)
{
    // Only the first fault is kept.
    if (mstrFault.empty())
        mstrFault = what;
}

bool SDCsvTable::Write(const std::filesystem::path& path)
{
    if (!mstrFault.empty())
        return false;
    SDOutputFile out(path);
    for (const std::vector<std::string>& cells : mRows) {
        std::string line;
        for (size_t column = 0; column < cells.size(); ++column)
            line += (column == 0 ? "" : ",") + cells[column];
        out.PutText(line + "\n");
    }
    if (out.Finish())
        return true;
    // Kept like any fault, so another Write on this table returns false at once.
    mstrFault = "cannot write " + path.string();
    return false;
}

std::string SDCell(long value)
{
    return std::to_string(value);
}

std::string SDYesNo(bool value)
{
    return value ? "yes" : "no";
}
