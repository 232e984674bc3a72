/*
 * Reads indented text into nested TextSteps. Lines are first split and measured by indentation,
 * then Reader walks them once with a single cursor. Instruction lines become blocks, and lines
 * opening an if, a while or a repeat become compound steps whose bodies are the more-indented
 * lines under them. Each line's text is converted to the block encoding and checked by the line
 * parser, and the first problem throws a TextError carrying the line number. ReadTextProgram turns
 * that error into the result.
 */
#include "layout/TextProgram.h"

#include "core/Block.h"
#include "core/Windows1250.h"
#include "interp/LineParser.h"

#include <algorithm>

namespace {

constexpr std::string_view IfWord = "jeżeli";
constexpr std::string_view ElseLine = "w przeciwnym razie:";
constexpr std::string_view WhileWord = "dopóki";
constexpr std::string_view RepeatLine = "powtarzaj:";
// A tab moves the indentation to the next multiple of this width.
constexpr int32_t TabWidth = 4;

// Whether the line begins with the word, alone or followed by a blank or a colon.
bool BeginsWith(std::string_view text, std::string_view word) {
    // The word must end there, so a longer word that merely starts with it is not taken as the
    // keyword.
    return text.starts_with(word) &&
           (text.size() == word.size() || text[word.size()] == ' ' || text[word.size()] == ':');
}

struct SourceLine {
    // Lines are counted from 1, blank ones included, so error numbers match the text as written.
    int32_t Number = 0;
    int32_t Indent = 0;
    std::string Text; // UTF-8, without the indentation and the blanks at the end
};

std::vector<SourceLine> SplitLines(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    std::vector<SourceLine> lines;
    int32_t number = 0;
    while (!text.empty()) {
        // find returns npos on the last line when it has no line break, and min turns that into
        // the end of the text.
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, end);
        // When there is no line break, min keeps the removal within the text, which stops the
        // loop.
        text.remove_prefix(std::min(end + 1, text.size()));
        SourceLine source{++number, 0, {}};
        size_t at = 0;
        // Blanks add one column each; a tab after two blanks gives (2/4+1)*4 = 4.
        for (; at < line.size() && (line[at] == ' ' || line[at] == '\t'); ++at) {
            source.Indent =
                line[at] == '\t' ? (source.Indent / TabWidth + 1) * TabWidth : source.Indent + 1;
        }
        line.remove_prefix(at);
        while (!line.empty() &&
               (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) {
            line.remove_suffix(1);
        }
        source.Text = line;
        lines.push_back(std::move(source));
    }
    return lines;
}

class Reader {
public:
    explicit Reader(std::vector<SourceLine> lines) : Lines(std::move(lines)) {}

    std::vector<TextStep> Whole() {
        SkipBlank();
        // The first non-blank line must start at column 0, because all later levels are measured
        // from it.
        if (At < Lines.size() && Lines[At].Indent > 0) {
            Fail(Lines[At], "Niespodziewane wcięcie.");
        }
        return Steps(0);
    }

private:
    std::vector<SourceLine> Lines;
    size_t At = 0;

    // The TextError ends the whole reading; ReadTextProgram catches it.
    [[noreturn]] static void Fail(const SourceLine& line, std::string message) {
        throw TextError{line.Number, std::move(message)};
    }

    void SkipBlank() {
        while (At < Lines.size() && Lines[At].Text.empty()) {
            ++At;
        }
    }

    // The steps at this indentation, up to a line indented less or the end.
    std::vector<TextStep> Steps(int32_t indent) {
        std::vector<TextStep> steps;
        // Instruction lines with no blank or compound line between them may share one block; a
        // blank line starts a new one.
        bool blockOpen = false;
        while (At < Lines.size()) {
            const SourceLine& line = Lines[At];
            if (line.Text.empty()) {
                blockOpen = false;
                ++At;
                continue;
            }
            // A line indented less ends this level and is left for the caller's level.
            if (line.Indent < indent) {
                break;
            }
            if (line.Indent > indent) {
                Fail(line, "Niespodziewane wcięcie.");
            }
            // The cursor passes the line before Compound, so Compound reads from the lines under
            // its header.
            ++At;
            if (IsInstruction(line.Text)) {
                AddInstruction(steps, blockOpen, line);
                blockOpen = true;
                continue;
            }
            blockOpen = false;
            steps.push_back(Compound(line, indent));
        }
        return steps;
    }

    static bool IsInstruction(std::string_view text) {
        // Any line that does not open an if or a while and is not exactly the else or repeat line
        // counts as an instruction.
        return !(BeginsWith(text, IfWord) || BeginsWith(text, WhileWord) || text == ElseLine ||
                 text == RepeatLine);
    }

    static std::string Stored(const SourceLine& line, std::string_view text) {
        // The text is converted before parsing, so the parser sees the bytes the block will store;
        // a character the encoding lacks, or too long a result, fails the line.
        std::optional<std::string> bytes = Windows1250::FromUtf8Exactly(text);
        if (!bytes) {
            Fail(line, "Znaku w tym wierszu nie można zapisać w bloku (kodowanie Windows-1250).");
        }
        if (bytes->size() > TBlock::MaxTextLength) {
            Fail(line, "Wiersz jest dłuższy niż 255 znaków, które mieści blok.");
        }
        return std::move(*bytes);
    }

    // A line the run could not run is refused with the run's own words.
    static void RefuseBadLine(const SourceLine& line, const Statement& statement) {
        if (const auto* bad = std::get_if<BadLine>(&statement)) {
            Fail(line, std::string(LineErrorMessage(bad->Error)));
        }
    }

    static void AddInstruction(std::vector<TextStep>& steps, bool blockOpen,
                               const SourceLine& line) {
        const std::string text = Stored(line, line.Text);
        // A line is first tried as input/output. Only when it is neither a read nor a write must
        // it parse as a process, and otherwise it is refused.
        const Statement io = ParseLine(bkInputOutput, text);
        const bool isIo =
            std::holds_alternative<ReadValue>(io) || std::holds_alternative<WriteValue>(io);
        const int32_t kind = isIo ? bkInputOutput : bkProcess;
        if (!isIo) {
            RefuseBadLine(line, ParseLine(bkProcess, text));
        }
        TextStep* last = steps.empty() ? nullptr : &steps.back();
        // blockOpen is set only after a line was added here, so last is not null. Lines of 100 and
        // 50 bytes merge into one 151-byte text when the limit allows it.
        if (blockOpen && last->Shape == TextStep::Form::Block && last->Kind == kind &&
            last->Text.size() + 1 + text.size() <= TBlock::MaxTextLength) {
            last->Text += '\r' + text;
            return;
        }
        steps.push_back({TextStep::Form::Block, line.Number, kind, text, {}, {}});
    }

    // The condition after the word, without the colon when one must end the line.
    static std::string Condition(const SourceLine& line, std::string_view word, bool colon) {
        std::string_view rest = std::string_view(line.Text).substr(word.size());
        // The colon is required after an if or while header and forbidden on the while line that
        // closes a repeat.
        if (colon != rest.ends_with(':')) {
            Fail(line, colon ? "Brak dwukropka na końcu wiersza."
                             : "Po warunku pętli „powtarzaj” nie ma dwukropka.");
        }
        if (colon) {
            rest.remove_suffix(1);
        }
        // For "dopóki x > 0:" the rest " x > 0:" loses its colon, then its blanks, leaving "x >
        // 0".
        while (!rest.empty() && (rest.front() == ' ' || rest.back() == ' ')) {
            rest = rest.front() == ' ' ? rest.substr(1) : rest.substr(0, rest.size() - 1);
        }
        if (rest.empty()) {
            Fail(line, "Brak warunku.");
        }
        std::string text = Stored(line, rest);
        // The condition is checked as a decision's text, so a condition the run could not evaluate
        // is refused here.
        RefuseBadLine(line, ParseLine(bkDecision, text));
        return text;
    }

    // The indented lines under a line ending with a colon.
    std::vector<TextStep> Suite(const SourceLine& header, int32_t indent) {
        SkipBlank();
        // The first non-blank line after the header must be indented deeper, and its indentation
        // sets the level of the whole body.
        if (At == Lines.size() || Lines[At].Indent <= indent) {
            Fail(header, "Po dwukropku oczekiwano wciętych wierszy.");
        }
        std::vector<TextStep> steps = Steps(Lines[At].Indent);
        SkipBlank();
        // A line still deeper than the header but shallower than the body fits neither level: a
        // header at 0 with a body at 4 followed by a line at 2 fails here.
        if (At < Lines.size() && Lines[At].Indent > indent) {
            Fail(Lines[At], "Wcięcie nie pasuje do żadnego wcześniejszego wiersza.");
        }
        return steps;
    }

    // The next line, when it is at this indentation and says exactly this.
    const SourceLine* Follows(int32_t indent, bool (*says)(std::string_view)) {
        SkipBlank();
        if (At < Lines.size() && Lines[At].Indent == indent && says(Lines[At].Text)) {
            // The line is consumed only when it matches; otherwise the cursor stays on it, so the
            // caller reads it as the next step.
            return &Lines[At++];
        }
        return nullptr;
    }

    TextStep Compound(const SourceLine& line, int32_t indent) {
        TextStep step;
        step.Line = line.Number;
        // An if takes its else line with it, so an else line reaching this point has no if before
        // it.
        if (line.Text == ElseLine) {
            Fail(line, "„w przeciwnym razie:” bez „jeżeli” przed nim.");
        }
        if (line.Text == RepeatLine) {
            step.Shape = TextStep::Form::Repeat;
            step.Body = Suite(line, indent);
            // A repeat needs a while line at its own indentation right after its body, and that
            // line supplies the condition.
            const SourceLine* test =
                Follows(indent, [](std::string_view text) { return BeginsWith(text, WhileWord); });
            if (!test) {
                Fail(line, "Pętla „powtarzaj:” nie kończy się wierszem „dopóki WARUNEK”.");
            }
            step.Text = Condition(*test, WhileWord, false);
            return step;
        }
        const bool isIf = BeginsWith(line.Text, IfWord);
        step.Shape = isIf ? TextStep::Form::If : TextStep::Form::While;
        // The condition is read before the body, so an error on the header line is reported before
        // any error in the lines under it.
        step.Text = Condition(line, isIf ? IfWord : WhileWord, true);
        step.Body = Suite(line, indent);
        if (isIf) {
            if (const SourceLine* otherwise =
                    Follows(indent, [](std::string_view text) { return text == ElseLine; })) {
                step.Else = Suite(*otherwise, indent);
            }
        }
        return step;
    }
};

} // namespace

TextProgram ReadTextProgram(std::string_view utf8) {
    TextProgram program;
    try {
        program.Steps = Reader(SplitLines(utf8)).Whole();
    } catch (TextError& error) {
        // Steps stays empty when reading fails, since the assignment never happens.
        program.Error = std::move(error);
    }
    return program;
}
