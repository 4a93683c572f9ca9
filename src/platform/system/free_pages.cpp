/*
 * Has glibc return freed heap memory to the system, and elsewhere does nothing.
 */
#include "platform/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace tozaro {

void releaseFreePages() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace tozaro
