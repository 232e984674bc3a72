#include "editor/FlowchartDocument.h"

void FlowchartDocument::Load(const Flowchart& chart) {
    ReplaceAll(chart);
    ClearMarks();
    IsModified = false;
}

void FlowchartDocument::ReplaceAll(const Flowchart& chart) {
    Blocks.Clear();
    Blocks.Reserve(chart.Count());
    for (int32_t i = 1; i <= chart.Count(); ++i) {
        Blocks.Append() = chart[i];
    }
    FitAllToText();
    IsModified = true;
}

void FlowchartDocument::Clear() {
    Blocks.Clear();
}

int32_t FlowchartDocument::Insert(const TBlock& block) {
    Blocks.Append() = block;
    const int32_t number = Blocks.Count();
    FitToText(number);
    IsModified = true;
    return number;
}

void FlowchartDocument::SetGeometry(int32_t block, int32_t left, int32_t top, int32_t width,
                                    int32_t height) {
    TBlock& b = At(block);
    b.Left = left;
    b.Top = top;
    b.Width = width;
    b.Height = height;
    FitToText(block);
    IsModified = true;
}

void FlowchartDocument::MoveTo(int32_t block, int32_t left, int32_t top) {
    At(block).Left = left;
    At(block).Top = top;
    IsModified = true;
}

void FlowchartDocument::SetText(int32_t block, std::string_view bytes) {
    At(block).SetTextBytes(bytes);
    FitToText(block);
    IsModified = true;
}

void FlowchartDocument::SetAltIsYes(int32_t block, bool altIsYes) {
    At(block).AltIsYes = altIsYes ? 1 : 0;
}

void FlowchartDocument::SetMarked(int32_t block, bool marked) {
    At(block).Marked = marked ? 1 : 0;
}

void FlowchartDocument::ClearMarks() {
    for (int32_t i = 1; i <= Blocks.Count(); ++i) {
        At(i).Marked = 0;
    }
}

void FlowchartDocument::Link(int32_t from, BlockExit exit, int32_t to) {
    (exit == BlockExit::Next ? At(from).Next : At(from).NextAlt) = to;
    IsModified = true;
}

void FlowchartDocument::Delete(int32_t d) {
    for (int32_t i = 1; i <= Blocks.Count(); ++i) {
        TBlock& b = At(i);
        b.Next = b.Next == d ? 0 : b.Next > d ? b.Next - 1 : b.Next;
        b.NextAlt = b.NextAlt == d ? 0 : b.NextAlt > d ? b.NextAlt - 1 : b.NextAlt;
    }
    for (int32_t i = d; i < Blocks.Count(); ++i) {
        At(i) = At(i + 1);
    }
    Blocks.Truncate(Blocks.Count() - 1);
    IsModified = true;
}

void FlowchartDocument::FitToText(int32_t block) {
    FitBlock(At(block), block, Sizer, Anchor);
}

void FlowchartDocument::FitAllToText() {
    for (int32_t i = 1; i <= Blocks.Count(); ++i) {
        FitToText(i);
    }
}
