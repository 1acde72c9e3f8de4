#pragma once

namespace cardora::Heap {

/// Gives the system back the pages that the heap keeps idle for what it hands out next, as those of the
/// pictures of a page or a screen that went.
void giveBackIdlePages();

} // namespace cardora::Heap
