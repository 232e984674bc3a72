#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the analysis window, drawn here rather than loaded.
enum class RunPicture {
    Start,           // run from the Start block
    StartPaused,     // start and stop after the first step
    Resume,          // go on from a pause
    NextInstruction, // one line
    NextBlock,       // the rest of a block
    Pause,
    Stop,
    Highlight, // the switch of the green mark, drawn at the right of its 39 x 22 button
};

QIcon RunIcon(RunPicture picture);
QSize RunIconSize(RunPicture picture);
// The clock beside the step delay field.
QPixmap ClockPicture();
