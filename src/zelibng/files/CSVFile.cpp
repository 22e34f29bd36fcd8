/*
 * Turns a text file into a table of cells: Open reads it line by line through a local ZEFile,
 * SplitLine cuts each line, and the rows are added behind those already held.
 */
#include "zelibng/files/CSVFile.h"

#include "zelibng/files/ZEFile.h"

#include <algorithm>

namespace {

std::vector<std::string> SplitLine(const std::string& line)
{
    // "a;;b" gives three cells, the middle one empty.
    std::vector<std::string> row;
    std::string cell;
    for (char c : line) {
        if (c == ',' || c == ';') {
            row.push_back(cell);
            cell.clear();
        } else if (c != '\n' && c != '\r') {
            cell.push_back(c);
        }
    }
    // A trailing separator gives no empty last cell.
    if (!cell.empty())
        row.push_back(cell);
    return row;
}

}   // namespace

void CSVFile::Open(const std::string& path)
{
    ZEFile file;
    if (file.Open(path, ZEfileMode::Read) != ZEFile::kNoError)
        throw CSVFileError("Csv file not found");
    std::string line;
    for (;;) {
        const bool more = file.ReadLine(line);
        // An empty last line adds no row, while an empty line further up adds a row without cells.
        if (!more && line.empty())
            break;
        mRows.push_back(SplitLine(line));
        if (!more)
            break;
    }
}

void CSVFile::RemoveEmptyFields()
{
    std::erase_if(mRows,
                  [](const std::vector<std::string>& row) { return row.empty() || row.front().empty(); });
}
