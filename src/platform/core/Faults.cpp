/*
 * Hands faults to one replaceable handler, which at first prints them to the error stream.
 */
#include "platform/core/Faults.h"

#include <cstdio>
#include <utility>

namespace cardora::Faults {

namespace {

Handler currentHandler = [](const QString& fault) {
    std::fprintf(stderr, "cardora: %s\n", qUtf8Printable(fault));
};

} // namespace

// `handler` must not be null: `report` calls it unchecked.
Handler setHandler(Handler handler) {
    return std::exchange(currentHandler, handler);
}

void report(const QString& fault) {
    currentHandler(fault);
}

} // namespace cardora::Faults
