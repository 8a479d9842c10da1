#include "canvas/PixelMemory.h"

#include <new>
#ifdef __linux__
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

// A picture is filled whole as soon as it has its room. Where the system can, the room's pages
// are made present in one call instead of by a fault at each as the fill first writes it:
// the window's first picture takes a third less time. A refusal leaves the faults to come.
#ifdef MADV_POPULATE_WRITE
void MakePagesPresent(uint32_t* pixels, std::size_t count) {
  const auto page = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
  const uintptr_t first = (reinterpret_cast<uintptr_t>(pixels) + page - 1) / page * page;
  const uintptr_t end = reinterpret_cast<uintptr_t>(pixels + count) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE);
}
#else
void MakePagesPresent(uint32_t*, std::size_t) {}
#endif

}  // namespace

uint32_t* THeapPixelMemory::Room(std::size_t count) {
  if (count > count_) {
    pixels_.reset(static_cast<uint32_t*>(std::calloc(count, sizeof(uint32_t))));
    if (pixels_ == nullptr) throw std::bad_alloc();
    count_ = count;
    MakePagesPresent(pixels_.get(), count);
  }
  return pixels_.get();
}
