/*
 * Asks glibc to release free heap memory; elsewhere it does nothing.
 */
#include "platform/core/Heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace cardora::Heap {

void giveBackIdlePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace cardora::Heap
