/*
 * Replaces the names in an expression's text with numbers, pass after pass, until no letter is
 * left. Element references whose indices still hold names are resolved from the inside out across
 * passes. AssignReference uses the substitution on a target's indices only, so the target itself
 * is written rather than read.
 */
#include "interp/Expression.h"

#include "interp/ReferenceText.h"
#include "interp/RunMessages.h"
#include "interp/VariableStore.h"

#include <algorithm>

bool HasLetter(std::string_view text) {
    return std::any_of(text.begin(), text.end(), IsLetter);
}

// Returns the bracket that closes the one at open, counting nesting: in a[b[1]]+1, starting from
// the first '[', it returns the last ']'. It returns npos when the brackets never balance.
size_t ClosingBracket(std::string_view text, size_t open) {
    int depth = 0;
    for (size_t i = open; i < text.size(); ++i) {
        if (text[i] == '[') {
            ++depth;
        } else if (text[i] == ']' && --depth == 0) {
            return i;
        }
    }
    return std::string_view::npos;
}

namespace {

// One left-to-right pass. An element reference is replaced whole only when its index held no
// name when the pass began; otherwise the names inside it are replaced and the reference itself
// waits for the next pass.
bool SubstitutionPass(VariableStore& store, ErrorReporter& errors, std::string_view text,
                      std::string& out) {
    size_t i = 0;
    while (i < text.size()) {
        // Separator characters copy through unchanged; what lies between two of them is a run that
        // is either a number or a name.
        if (IsSeparator(text[i])) {
            out += text[i++];
            continue;
        }
        size_t end = i;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        const std::string_view run = text.substr(i, end - i);
        // A run without letters is a number and stays as written.
        if (!HasLetter(run)) {
            out += run;
            i = end;
            continue;
        }
        size_t referenceEnd = end;
        if (end < text.size() && text[end] == '[') {
            const size_t close = ClosingBracket(text, end);
            if (close == std::string_view::npos) {
                errors.ReportRunError(SyntaxNotAllowed);
                return false;
            }
            // For a[i] with i = 2, the first pass writes a[ and replaces i, giving a[2]; the next
            // pass then reads a[2] whole.
            if (HasLetter(text.substr(end + 1, close - end - 1))) {
                out += run;
                out += '[';
                i = end + 1;
                continue;
            }
            referenceEnd = close + 1;
        }
        // On a failed read the pass stops at once, after the error has been reported.
        const auto value = ReadReference(store, errors, text.substr(i, referenceEnd - i));
        if (!value) {
            return false;
        }
        out += std::to_string(*value);
        i = referenceEnd;
    }
    return true;
}

} // namespace

std::optional<std::string> SubstituteReferences(VariableStore& store, ErrorReporter& errors,
                                                std::string_view text) {
    std::string current(text);
    std::string next;
    // Passes repeat until no letter remains; a failed pass returns nothing, after its error has
    // been reported.
    while (HasLetter(current)) {
        next.clear();
        if (!SubstitutionPass(store, errors, current, next)) {
            return std::nullopt;
        }
        current.swap(next);
    }
    return current;
}

bool AssignReference(VariableStore& store, ErrorReporter& errors, std::string_view reference,
                     int32_t value) {
    const size_t bracket = reference.find('[');
    // A reference without a bracket, or one too short to hold an index, is written as it stands.
    if (bracket == std::string_view::npos || reference.size() < bracket + 2) {
        return WriteReference(store, errors, reference, value);
    }
    // Only the text between the first '[' and the last character is substituted, and that last
    // character is put back unchanged as the closing bracket. For a[i+1] with i = 4, the target
    // passed to WriteReference becomes a[4+1].
    const auto indices = SubstituteReferences(
        store, errors, reference.substr(bracket + 1, reference.size() - bracket - 2));
    if (!indices) {
        return false;
    }
    std::string rebuilt(reference.substr(0, bracket + 1));
    rebuilt += *indices;
    rebuilt += reference.back();
    return WriteReference(store, errors, rebuilt, value);
}
