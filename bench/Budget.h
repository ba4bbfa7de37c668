#pragma once

#include <string>

namespace Bench {

// A measured figure and the most that it may be, or only a figure, with no limit of 0. They are printed as one table
// after the last benchmark.
struct Budget {
    std::string name;
    double measured = 0;
    double limit = 0;
    std::string detail = {};
};

void Report(Budget budget);
void PrintBudgets();

}  // namespace Bench
