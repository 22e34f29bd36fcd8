// A small text table (the profile tables) read into rows of text cells. A plain splitter: ',' and ';'
// both end a cell, there is no quoting, no escape and no header handling.

#pragma once

#include <stdexcept>
#include <string>
#include <vector>

class CSVFileError : public std::runtime_error
{
public:
    explicit CSVFileError(const std::string& message) : std::runtime_error(message) {}
};

class CSVFile
{
public:
    CSVFile() = default;
    virtual ~CSVFile() = default;

    // Appends one row per line of the file; rows already read stay. Throws CSVFileError when the file
    // cannot be opened, and the table is unchanged then.
    void Open(const std::string& path);
    void Close() { mRows.clear(); }

    // Removes the rows without cells and those whose first cell is empty.
    void RemoveEmptyFields();

    unsigned GetNumberOfRows() const { return static_cast<unsigned>(mRows.size()); }
    unsigned GetNumberOfColumsForRow(unsigned row) const { return static_cast<unsigned>(mRows[row].size()); }
    // Row and column are not checked: the caller keeps them in range.
    const std::string& GetCell(unsigned row, unsigned column) const { return mRows[row][column]; }

private:
    std::vector<std::vector<std::string>> mRows;
};
