#pragma once

class QFileDialog;
struct DocumentList;

// Every file dialog of the program: Qt's own, so that it speaks Polish and looks the same
// everywhere, resizable, and opening beside the flowchart in hand, whose neighbours are the
// likeliest to be wanted next.
void PrepareFileDialog(QFileDialog& dialog, const DocumentList& documents);
