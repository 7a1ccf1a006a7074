// The layout of --help: options and keys in one table of two aligned
// columns, the second wrapped to a terminal's 80 columns.
#pragma once

#include <string>
#include <vector>

// One row: the option with its argument (or the key), and what it does. A row
// without a second column is a heading, printed as it stands (empty: a blank line).
struct sugo_sor {
    const char* bal;
    const char* jobb;
};

// The rows as a table; every second column starts in the same place.
std::string SugoTabla(const std::vector<sugo_sor>& sorok);
