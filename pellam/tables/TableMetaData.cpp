/*
 * Sends each table swap either straight to the live table or into the calling thread's collector.
 */
#include "pellam/tables/TableMetaData.h"

#include <utility>

namespace Pellam {
namespace {

thread_local TablePublisher* t_Collector = nullptr;

}  // namespace

void TablePublisher::Publish(std::function<void()> swap) {
    if (t_Collector) {
        t_Collector->m_Swaps.push_back(std::move(swap));
    } else {
        swap();
    }
}

void TablePublisher::Collect(const std::function<void()>& work) {
    // The destructor puts the previous collector back even when the work throws, and lets Collect
    // calls nest.
    struct Restore {
        TablePublisher* previous;
        ~Restore() { t_Collector = previous; }
    } restore{std::exchange(t_Collector, this)};
    work();
}

void TablePublisher::Flush() {
    for (const auto& swap : std::exchange(m_Swaps, {})) swap();
}

}  // namespace Pellam
