#include "render/PrintLayout.h"

#include "core/Rounding.h"

#include <algorithm>

PointF PrinterPixelsPerUnit(const PrinterPage& page) {
    return {page.DpiX / 72, page.DpiY / 72};
}

PrintPlacement PlaceOnPage(Size drawing, const PrinterPage& page) {
    const PointF perUnit = PrinterPixelsPerUnit(page);
    const double needW = drawing.Width * perUnit.X;
    const double needH = drawing.Height * perUnit.Y;
    const int32_t availW = page.Paper.Width - 2 * page.PrintableOffset.X;
    const int32_t availH = page.Paper.Height - 2 * page.PrintableOffset.Y;
    const Point offset = page.PrintableOffset;
    if (availW >= needW && availH >= needH) {
        return {{offset.X + RoundHalfEven(availW / 2.0 - needW / 2),
                 offset.Y + RoundHalfEven(availH / 2.0 - needH / 2)},
                {RoundHalfEven(needW), RoundHalfEven(needH)},
                false};
    }
    // The axis that overflows by the larger share decides, so that both axes fit; the one that
    // overflows by more pixels could leave the other running off the paper.
    const double ratio = std::min(availW / needW, availH / needH);
    const Size size{RoundHalfEven(needW * ratio), RoundHalfEven(needH * ratio)};
    return {{offset.X + availW / 2 - size.Width / 2, offset.Y + availH / 2 - size.Height / 2},
            size,
            true};
}
