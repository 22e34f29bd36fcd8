/*
 * Appends seven body cells, or their seven headings, to a row being built; the two lists must keep
 * the same order.
 */
#include "sampledata/tables/SDProfileCells.h"

#include "sampledata/tables/SDCsvTable.h"

// The box comes to 36, 20, 60, 80: y grows downwards, so its bottom edge is the foot line.
void SDAddBodyCells(std::vector<std::string>& cells, SDSizeClass size)
{
    cells.push_back(SDCell(static_cast<long>(size)));
    cells.push_back(SDCell(kSDFootX - kSDBodyHalfWidth));
    cells.push_back(SDCell(kSDFootY - kSDBodyHeight));
    cells.push_back(SDCell(kSDFootX + kSDBodyHalfWidth));
    cells.push_back(SDCell(kSDFootY));
    cells.push_back(SDCell(kSDFootX));
    cells.push_back(SDCell(kSDFootY));
}

void SDAddBodyHeadings(std::vector<std::string>& cells)
{
    for (const char* heading :
         {"size class", "box left", "box top", "box right", "box bottom", "foot x", "foot y"})
        cells.push_back(heading);
}
