#pragma once

#include "core/RedrawMode.h"

#include <cstdint>
#include <filesystem>
#include <string_view>

// The enabled state of the seven run commands; each menu item and its button share one flag.
// The defaults are those with no run; a step command then starts a step-by-step run.
struct RunCommands {
    bool Start = true;           // "Uruchom algorytm"
    bool StartPaused = true;     // "Uruchom algorytm krok po kroku"
    bool Pause = false;          // "Wstrzymaj"
    bool Resume = false;         // "Wznów wykonywanie"
    bool NextInstruction = true; // "Następna instrukcja"
    bool NextBlock = true;       // "Następny blok"
    bool Stop = false;           // "Zakończ wykonywanie algorytmu"; a run is active while it is on
    bool StepBack = false;       // "Krok wstecz" and "Blok wstecz": a paused run has steps to undo

    bool operator==(const RunCommands&) const = default;
};

enum class IoMode { Show, Ask };

// The result of AskOrShowValue.
enum IoStatus {
    ioDone = 0,        // shown, or the typed value was stored
    ioEnded = 1,       // the user ended the run ("Zakończ" or closing the dialog)
    ioStoreFailed = 2, // the typed number could not be stored into the target
};

// What the input dialog does with a text the user typed for `read`.
class ValueEntry {
public:
    // RefusedRunEnded: refused, and the refusal already ended the run (a bad array value), so
    // the notice is shown and nothing more is asked.
    enum Outcome { Stored, Refused, RefusedRunEnded, StoreFailed };
    struct Result {
        Outcome Kind = Stored;
        std::string_view Notice; // for the refusals: shown with the caption "Błąd"
    };
    // typed is UTF-8, line breaks and blanks included as the user typed them.
    virtual Result Enter(std::string_view typed) = 0;

protected:
    ~ValueEntry() = default;
};

// The main window (or the command line, or a test) as the run controller sees it. Texts that
// cross this port are UTF-8.
class RunHost {
public:
    virtual void Redraw(RedrawMode mode) = 0;
    // Lets the window system handle every pending message once.
    virtual void PumpMessages() = 0;
    // The modal "Wystąpił błąd" dialog; returns when the user closed it.
    virtual void ShowRunError(std::string_view message) = 0;
    // The modal input/output dialog. Show: name + "=" and the read-only text; entry is null.
    // Ask: name + "=?"; each typed text goes to entry until it is stored, the store fails or
    // the user ends the run.
    virtual IoStatus AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                    ValueEntry* entry) = 0;
    virtual void ApplyRunCommands(const RunCommands& commands) = 0;
    // Editing tools, menus and options on or off; the host also switches tools and cursors.
    virtual void SetEditingEnabled(bool on) = 0;
    // The pause after a step while blocks are highlighted: the step delay field, read anew each
    // time, in tens of milliseconds, during which the window keeps handling messages.
    virtual void WaitStepDelay() = 0;
    virtual bool HighlightOn() = 0;
    virtual void SetStatusText(std::string_view text) = 0;
    // Where the backup copy goes at run start; empty for no copy.
    virtual std::filesystem::path BackupPath() = 0;
    // The backup copy could not be written; the run starts anyway.
    virtual void BackupFailed(const std::filesystem::path& path) = 0;

protected:
    ~RunHost() = default;
};
