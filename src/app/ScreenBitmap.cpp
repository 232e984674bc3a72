/*
 * On Linux, allocates the pixels aligned to 2 MiB and lets the QImage free them. Otherwise, or
 * when the size is empty or that allocation fails, Qt allocates them.
 */
#include "app/ScreenBitmap.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

QImage MakeScreenBitmap(QSize size) {
#ifdef __linux__
    constexpr size_t LargePage = size_t{2} << 20;
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    const size_t bytes = static_cast<size_t>(bytesPerLine) * static_cast<size_t>(size.height());
    // aligned_alloc wants a multiple of the alignment: 1920×1080 needs 8,294,400 bytes, which
    // rounds up to four pages, 8,388,608 bytes.
    const size_t rounded = (bytes + LargePage - 1) / LargePage * LargePage;
    if (void* memory = rounded > 0 ? std::aligned_alloc(LargePage, rounded) : nullptr) {
        madvise(memory, rounded, MADV_HUGEPAGE); // only advice: without it the pages are small
        return QImage(
            static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine,
            QImage::Format_RGB32, [](void* block) { std::free(block); }, memory);
    }
#endif
    return QImage(size, QImage::Format_RGB32);
}
