/*
 * Shortens shown values for the trace and the output log, and wraps the host's input dialog. A
 * `read` first tries the replayed text, then asks the user, and the text that was stored is noted
 * in both cases. A `write` is always logged, and it skips the dialog when the options ask for
 * that.
 */
#include "interp/RunIoRecorder.h"

namespace {

// The trace shows what a line wrote in a column, the log in a window: a very long value (a large
// array) is kept as its beginning and its length, never copied whole.
constexpr size_t TracedLength = 200;
constexpr size_t LoggedLength = 100000;

// Gives name, '=', and the text whole if it fits in length bytes. Otherwise it gives the first
// length bytes and the full size. For example, a 250-byte text with length 200 keeps 200 bytes and
// reports 250.
std::string Beginning(std::string_view name, std::string_view text, size_t length) {
    std::string shown(name);
    shown += '=';
    if (text.size() <= length) {
        return shown.append(text);
    }
    shown.append(text.substr(0, length));
    return shown + "… (obcięto; wartość ma " + std::to_string(text.size()) + " znaków)";
}

} // namespace

void RunIoRecorder::BeginReplayedStep(int64_t step, std::string replay) {
    // BeginStep comes first because it clears what the last step left, an old replay included.
    // Touched then makes the next step's BeginStep clear this replay.
    BeginStep(step);
    Replay = std::move(replay);
    Touched = true;
}

void RunIoRecorder::Forget() {
    Touched = false;
    Replay.reset();
    Typed.reset();
    IoText.clear();
}

IoStatus RunIoRecorder::AskOrShowValue(std::string_view name, std::string_view text, IoMode mode,
                                       ValueEntry* entry) {
    if (mode == IoMode::Ask) {
        return Ask(name, entry);
    }
    // A shown value is traced and logged whether or not the dialog opens.
    Touched = true;
    IoText = "wypisano: " + Beginning(name, text, TracedLength);
    Log.Add(Step, Beginning(name, text, LoggedLength));
    if (Opts.WriteWithoutStopping) {
        // The listener hears only once per run, because BeginRun resets the flag.
        if (!LoggedWithoutStopping) {
            LoggedWithoutStopping = true;
            if (Insight) {
                Insight->FirstOutputLogged();
            }
        }
        return ioDone;
    }
    return Host.AskOrShowValue(name, text, mode, entry);
}

IoStatus RunIoRecorder::Ask(std::string_view name, ValueEntry* entry) {
    Touched = true;
    // Notes the text that the target accepted, whoever typed it.
    class Noting final : public ValueEntry {
    public:
        Noting(ValueEntry& inner, std::optional<std::string>& typed) : Inner(inner), Typed(typed) {}
        Result Enter(std::string_view typed) override {
            const Result result = Inner.Enter(typed);
            if (result.Kind == Stored) {
                Typed = std::string(typed);
            }
            return result;
        }

    private:
        ValueEntry& Inner;
        std::optional<std::string>& Typed;
    } noting(*entry, Typed);

    IoStatus status = ioDone;
    // The replay goes through noting like typed text. When there is none, or the target refuses it
    // or fails to store it, the dialog asks the user with the same noting wrapper.
    if (!Replay || noting.Enter(*Replay).Kind != ValueEntry::Stored) {
        status = Host.AskOrShowValue(name, {}, IoMode::Ask, &noting);
    }
    // Typed holds a value only when a text was stored during this step, since BeginStep clears it.
    if (Typed) {
        IoText = "wczytano: " + *Typed;
    }
    return status;
}
