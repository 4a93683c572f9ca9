#pragma once

namespace tozaro {

/// Gives the heap's free pages back to the system, where its allocator keeps them otherwise, so
/// that what a long run let go of does not stay with the process.
void releaseFreePages();

} // namespace tozaro
