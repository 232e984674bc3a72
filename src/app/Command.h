#pragma once

#include <cstddef>

// Every command of the main window's menus and toolbar, named by what it does. A command is one
// action; its toolbar button, where it has one, is the same command in another place.
enum class Command {
    // "Plik"
    New,
    NewStartEnd,
    NewStartProcessEnd,
    NewStartInputOutputEnd,
    Open,
    OpenExercise,
    Save,
    SaveAs,
    Close,
    PrinterSetup,
    Print,
    PrintPreview,
    ExportToClipboard,
    ExportToFile,
    Quit,
    // "Edycja"
    Undo,
    Redo,
    PanTool,
    SelectTool,
    StartTool,
    EndTool,
    ProcessTool,
    DecisionTool,
    InputOutputTool,
    NodeTool,
    LinkBlock,   // the selected block's exit to a block chosen by its number
    UnlinkBlock, // and cleared
    Delete,      // also copies what it removes, so it works as cut
    Copy,
    Paste,
    Duplicate,
    SelectAll,
    // "Uruchom"
    Run,
    RunStepByStep,
    Pause,
    Resume,
    NextInstruction,
    NextBlock,
    StopRun,
    StepBack,
    BlockBack,
    ToggleBreakpoint,
    CheckExercise,
    // "Opcje"
    InitialValue,
    DynamicArrays,
    HighlightBlocks,
    ShowCounts,
    OrthogonalLinks,
    ShowBlockNumbers,
    WriteWithoutStopping,
    RestoreDefaults,
    // "Okna"
    ToolsWindow,
    AnalysisWindow,
    CodeWindow,
    TraceWindow,
    ExerciseWindow,
    DockWindows,
    // "Pomoc"
    Help,
    About,
    // Only on the toolbar
    ShowNodes,
    StraightConnectors, // never shown
    CentreVertically,
    CentreHorizontally,
    // "Edycja", kept last so that new ids leave the others as they are
    TidyFlowchart,
    InsertFromText,
    // "Opcje"
    Projector,
    InterfaceScale100,
    InterfaceScale125,
    InterfaceScale150,
    InterfaceScale200,
};

inline constexpr std::size_t CommandCount =
    static_cast<std::size_t>(Command::InterfaceScale200) + 1;
