#pragma once

#include <QIcon>

// The toolbar's pictures, drawn rather than shipped so they stay sharp and need no files.
enum class ToolbarIcon {
    New,
    Open,
    Save,
    Undo,
    Redo,
    Pan,
    Select,
    Start,
    End,
    Process,
    Decision,
    InputOutput,
    Node,
    ShowNodes,
    Grid,
    CentreVertically,
    CentreHorizontally,
    ToolsWindow,
    AnalysisWindow,
    CodeWindow,
    Run,
    RunStepByStep,
};

QIcon MakeToolbarIcon(ToolbarIcon icon);
