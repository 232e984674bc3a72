/*
 * Prepares a run before its first step. It writes the backup copy, checks the Start and Koniec
 * blocks, and declares the variables in two passes over the blocks: arrays from `dim` lines first,
 * then scalars from every other line. A successful preparation puts the run before the first line
 * of the Start block. Each refusal is reported through the context's ErrorReporter, and the
 * failing line is marked first.
 */
#include "interp/RunPreparation.h"

#include "core/AlgFile.h"
#include "core/Windows1250.h"
#include "interp/Expression.h"
#include "interp/Integer.h"
#include "interp/LineText.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The longest name accepted, the same as the 127 in the message.
constexpr size_t MaxNameLength = 127;

bool AllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), IsDigit);
}

// Words that DeclareFromLine never turns into scalars.
bool IsKeyword(std::string_view token) {
    return token == "dim" || token == "set" || token == "read" || token == "write";
}

// A line that declares arrays: "dim" anywhere in it, but never in a comment.
bool IsDeclarationLine(std::string_view line) {
    // The search is on the lowered line, so "DIM" counts, and so does any word containing "dim".
    return !IsComment(line) && Lowered(line).find("dim") != std::string::npos;
}

// The block's lines as the declarations pass sees them: only the first loses its leading blanks.
std::vector<std::string_view> DeclarationLines(const TBlock& block) {
    return LineViews(StripLeadingSpaces(block.TextBytes()));
}

// Reads the sizes in the first [...] after an array name; reports a refused declaration.
DeclareResult DeclareArrayAt(VariableStore& store, ErrorReporter& errors, std::string_view name,
                             std::string_view rest, size_t& consumed) {
    // Messages cross to the host as UTF-8, so the name is converted before it is placed in the
    // texts.
    const std::string utf8Name = Windows1250::ToUtf8(name);
    const std::string oneSize = "Błędna deklaracja tablicy: " + utf8Name +
                                "\rPoprawny zapis to: dim " + utf8Name +
                                "[10] \rlub użyto słowa kluczowego dim jako zmiennej.";
    const std::string manySizes = "Błędna deklaracja tablicy wielowymiarowej: " + utf8Name +
                                  "\rPoprawny zapis to: dim " + utf8Name +
                                  "[10,10] \rlub użyto słowa kluczowego dim jako zmiennej.";
    const size_t open = rest.find('[');
    // With no '[' the close position is npos as well, so a missing bracket of either kind reports
    // the one-size message.
    const size_t close = open == std::string_view::npos ? open : rest.find(']', open);
    if (close == std::string_view::npos) {
        errors.ReportRunError(oneSize);
        return DeclareResult::Refused;
    }
    // The caller resumes after the ']', so the sizes are never read as names.
    consumed = close + 1;
    std::string_view inside = rest.substr(open + 1, close - open - 1);
    std::vector<std::string_view> pieces;
    // Cuts the bracket contents at commas: "10,5" gives "10" and "5", and text without commas
    // gives one piece.
    for (size_t comma = inside.find(','); comma != std::string_view::npos;
         comma = inside.find(',')) {
        pieces.push_back(inside.substr(0, comma));
        inside.remove_prefix(comma + 1);
    }
    pieces.push_back(inside);
    // Dimensions that were not given stay 1, so "dim t[10]" becomes 10 by 1 by 1.
    std::array<int32_t, 3> sizes{1, 1, 1};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto size = ParseInteger(pieces[i]);
        // A piece that is not an integer refuses, and so does a fourth piece. The message depends
        // on whether there was one piece or several.
        if (!size || i >= sizes.size()) {
            errors.ReportRunError(pieces.size() == 1 ? oneSize : manySizes);
            return DeclareResult::Refused;
        }
        sizes[i] = *size;
    }
    for (const int32_t size : sizes) {
        // Only the upper bound is checked here. A false from DeclareArray becomes Fault.
        if (size > VariableStore::MaxArraySize) {
            errors.ReportRunError("Błędna deklaracja tablicy: " + utf8Name +
                                  "\rMaksymalny rozmiar tablicy: 32000");
            return DeclareResult::Refused;
        }
    }
    // Refuses any name that is already declared, whether earlier in this line, earlier in the
    // pass, or as a scalar.
    if (store.FindVariable(name) != 0) {
        errors.ReportRunError("Wystąpiła ponowna deklaracja tablicy o nazwie: " + utf8Name);
        return DeclareResult::Refused;
    }
    return store.DeclareArray(name, sizes[0], sizes[1], sizes[2]) ? DeclareResult::Ok
                                                                  : DeclareResult::Fault;
}

} // namespace

// Scans runs of name characters. The token after "dim" becomes an array, and any other token that
// is neither a number nor a keyword becomes a scalar once. For example, "dim t[5] x" declares the
// array t as 5 by 1 by 1, skips "[5]", and then declares the scalar x.
DeclareResult DeclareFromLine(VariableStore& store, ErrorReporter& errors, std::string_view line) {
    if (IsComment(line)) {
        return DeclareResult::Ok;
    }
    std::string previous;
    size_t i = 0;
    while (i < line.size()) {
        if (!IsNameChar(line[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < line.size() && IsNameChar(line[end])) {
            ++end;
        }
        const std::string_view written = line.substr(i, end - i);
        i = end;
        // The length is checked on the token as written, before it is lowered.
        if (written.size() > MaxNameLength) {
            errors.ReportRunError("Nazwa zmiennej nie może przekraczać 127 znaków.\rDeklaracja: " +
                                  std::string(written));
            return DeclareResult::Refused;
        }
        std::string token = Lowered(written);
        const bool digits = AllDigits(token);
        // A token such as "2x" refuses, while an all-digit token is a number and passes on.
        if (IsDigit(token.front()) && !digits) {
            errors.ReportRunError(
                "Nazwa zmiennej nie może rozpoczynać się od cyfry.\rDeklaracja: " + token);
            return DeclareResult::Refused;
        }
        // previous is the last token, lowered, so "DIM t[3]" declares too. A number after dim
        // declares nothing.
        if (!digits && previous == "dim") {
            size_t consumed = 0;
            const DeclareResult result =
                DeclareArrayAt(store, errors, token, line.substr(i), consumed);
            if (result != DeclareResult::Ok) {
                return result;
            }
            i += consumed;
        } else if (!digits && !IsKeyword(token) && store.FindVariable(token) == 0) {
            store.DeclareScalar(token);
        }
        // Numbers and keywords become previous as well, so only the token right after dim declares
        // an array.
        previous = std::move(token);
    }
    return DeclareResult::Ok;
}

bool DeclarationsPass(const PreparationContext& context) {
    // Emptied so that each run declares from scratch.
    context.Store.Clear();
    const Flowchart& chart = context.Chart;
    // Fails the pass at a line: marks it and adds the pass's own message where one is due.
    const auto fail = [&](int32_t block, int32_t line, DeclareResult result,
                          std::string_view message) {
        // The failing place is set before the redraw, so the window marks that line before the
        // error dialog appears.
        context.State.CurrentBlock = block;
        context.State.CurrentLine = line;
        context.Host.Redraw(rmRunError);
        // Fault adds a general message. Otherwise the given message is reported when there is one.
        // The second pass gives none, since DeclareFromLine has already reported.
        if (result == DeclareResult::Fault) {
            context.Errors.ReportRunError("Błędna definicja zmiennej lub tablicy.");
        } else if (!message.empty()) {
            context.Errors.ReportRunError(message);
        }
        return false;
    };
    // The first pass reads only the process blocks' `dim` lines. All arrays therefore exist before
    // the scalar pass, whose FindVariable check keeps their names from becoming scalars.
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        if (chart[block].Kind != bkProcess) {
            continue;
        }
        int32_t number = 0;
        // The line number counts from 1, so the marked line matches the block's text.
        for (const std::string_view line : DeclarationLines(chart[block])) {
            ++number;
            if (!IsDeclarationLine(line)) {
                continue;
            }
            // A declaration line needs both a '[' and a ']' somewhere in it. Without them it is
            // refused without being scanned.
            const bool bracketed = line.find('[') != std::string_view::npos &&
                                   line.find(']') != std::string_view::npos;
            const DeclareResult result = bracketed
                                             ? DeclareFromLine(context.Store, context.Errors, line)
                                             : DeclareResult::Refused;
            if (result != DeclareResult::Ok) {
                return fail(block, number, result, "Błędna definicja tablicy.");
            }
        }
    }
    // The second pass covers process, decision and input/output blocks. Names in blocks of other
    // kinds are never declared.
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        const int32_t kind = chart[block].Kind;
        if (kind != bkProcess && kind != bkDecision && kind != bkInputOutput) {
            continue;
        }
        int32_t number = 0;
        for (const std::string_view line : DeclarationLines(chart[block])) {
            ++number;
            // `dim` lines were handled by the first pass.
            if (IsDeclarationLine(line)) {
                continue;
            }
            const DeclareResult result = DeclareFromLine(context.Store, context.Errors, line);
            if (result != DeclareResult::Ok) {
                return fail(block, number, result, {});
            }
        }
    }
    return true;
}

bool PrepareRun(const PreparationContext& context) {
    const std::filesystem::path backup = context.Host.BackupPath();
    // A failed backup is reported to the host, but the run goes on.
    if (!backup.empty() && WriteAlgFile(backup, context.Chart) != AlgFileStatus::Ok) {
        context.Host.BackupFailed(backup);
    }
    const Flowchart& chart = context.Chart;
    int32_t starts = 0;
    int32_t ends = 0;
    int32_t startBlock = 0;
    for (int32_t block = 1; block <= chart.Count(); ++block) {
        if (chart[block].Kind == bkStart) {
            ++starts;
            startBlock = block;
        } else if (chart[block].Kind == bkEnd) {
            ++ends;
        }
    }
    // The checks report a missing Start first, then a missing Koniec, then more than one Start.
    // Several Koniec blocks are allowed.
    std::string_view refusal;
    if (starts == 0) {
        refusal = "Brak bloku rozpoczynającego algorytm (blok Start).";
    } else if (ends == 0) {
        refusal = "Brak bloku kończącego algorytm (blok Koniec).";
    } else if (starts > 1) {
        refusal = "Za dużo bloków rozpoczynających algorytm (bloki Start).";
    }
    if (!refusal.empty()) {
        context.Errors.ReportRunError(refusal);
        return false;
    }
    if (!DeclarationsPass(context)) {
        return false;
    }
    context.State.CurrentBlock = startBlock;
    context.State.CurrentLine = 0;
    return true;
}
