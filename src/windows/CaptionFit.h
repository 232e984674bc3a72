#pragma once

class QString;

// The least width of a window whose caption the window manager shows whole, with the title
// bar's icon and buttons beside it. Narrower, the caption is shortened in its middle
// ("Analiz…gramu").
int CaptionFitWidth(const QString& caption);
