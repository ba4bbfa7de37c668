/*
 * Gathers figures in one list for the whole process and prints them in the order they were
 * reported.
 */
#include "bench/Budget.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Bench {
namespace {

// A figure added in the process that InChild forks would be lost with it, so report from the
// parent.
std::vector<Budget> g_Budgets;

}  // namespace

void Report(Budget budget) { g_Budgets.push_back(std::move(budget)); }

void PrintBudgets() {
    if (g_Budgets.empty()) return;
    std::printf("\n%-46s %9s %7s\n", "Figure", "Measured", "Limit");
    for (const Budget& budget : g_Budgets) {
        if (budget.limit <= 0) {
            std::printf("%-46s %9.2f %7s  %-4s  %s\n", budget.name.c_str(), budget.measured, "-", "",
                        budget.detail.c_str());
            continue;
        }
        // A figure equal to its limit still passes.
        std::printf("%-46s %9.2f %7g  %-4s  %s\n", budget.name.c_str(), budget.measured, budget.limit,
                    budget.measured <= budget.limit ? "ok" : "OVER", budget.detail.c_str());
    }
    if (double load = 0; getloadavg(&load, 1) == 1) std::printf("Load average: %.1f\n", load);
}

}  // namespace Bench
