/*
 * Models the run's substitution of values into a text without running it. SubstituteText splits
 * the text into literal parts and references. It keeps a reference as an expression when its name
 * and every name in its index are variables the run has. At the first reference that cannot be
 * read, it records the error the run always meets there, or marks the text not understood when
 * that error depends on values. NeverComputes and NeverAnIndex put 1 and then -1 in place of every
 * value, and answer "never" only when neither gives a valid result.
 */
#include "codegen/SubstitutedText.h"

#include "core/Windows1250.h"
#include "interp/Expression.h"
#include "interp/LineText.h"
#include "interp/RunMessages.h"
#include "interp/VariableStore.h"

#include <algorithm>
#include <optional>

namespace {

bool Known(const VariableStore& store, const std::string& name) {
    // A variable the run has gives a nonzero dimension index, and 0 means there is none.
    return store.GetDimensions(name).Index != 0;
}

// Whether every name the reference reads is a variable the run has.
bool AllKnown(const VariableStore& store, const Reference& reference) {
    bool known = Known(store, reference.Name);
    for (const Expr& index : reference.Indices) {
        ForEachName(index,
                    [&](const std::string& name, bool) { known = known && Known(store, name); });
    }
    return known;
}

// Whether an index without names is one to three expressions, as the run reads it.
bool IsIndexList(std::string_view index) {
    // Example: "1,2,3" passes. "1,2,3,4" fails, because a fourth part remains after the third. Any
    // part that evaluates to a syntax error fails the whole list.
    for (int part = 1; part <= 3; ++part) {
        const size_t comma = index.find(',');
        if (EvaluateExpression(index.substr(0, comma)).Status == EvalStatus::Syntax) {
            return false;
        }
        if (comma == std::string_view::npos) {
            return true;
        }
        index.remove_prefix(comma + 1);
    }
    return false;
}

// The index with every name in it, and the index of every element in it, given one value.
std::string WithNamesAs(std::string_view index, std::string_view value) {
    std::string text;
    size_t i = 0;
    while (i < index.size()) {
        if (IsSeparator(index[i])) {
            text += index[i++];
            continue;
        }
        size_t end = i;
        while (end < index.size() && !IsSeparator(index[end])) {
            ++end;
        }
        const std::string_view token = index.substr(i, end - i);
        if (!HasLetter(token)) {
            text += token;
            i = end;
            continue;
        }
        text += value;
        i = end;
        // A name followed by '[' is replaced together with its bracketed index, so an element
        // stands as one value. An unclosed bracket takes in the rest of the text.
        if (i < index.size() && index[i] == '[') {
            const size_t close = ClosingBracket(index, i);
            i = close == std::string_view::npos ? index.size() : close + 1;
        }
    }
    return text;
}

// The first name in the index that is no variable, not counting the names of arrays.
std::optional<std::string_view> UnknownName(const VariableStore& store, std::string_view index) {
    size_t i = 0;
    while (i < index.size()) {
        if (IsSeparator(index[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < index.size() && !IsSeparator(index[end])) {
            ++end;
        }
        const std::string_view token = index.substr(i, end - i);
        // A name followed by '[' is an array name and is not checked as a variable.
        const bool indexed = end < index.size() && index[end] == '[';
        if (HasLetter(token) && !indexed && !Known(store, Lowered(token))) {
            return token;
        }
        i = end;
    }
    return std::nullopt;
}

struct FixedFailure {
    std::vector<std::string> Messages; // UTF-8; empty when the error depends on values
    // Round stays 1 unless names in the index are read first.
    int Round = 1;
};

// The error the run always meets reading the reference written, when the code cannot read it.
// Names in its index are read a round before the reference; they are taken to read without an
// error of their own.
FixedFailure FixedFailureOf(const VariableStore& store, std::string_view written, size_t bracket) {
    // bracket is the position of '[' within written, or npos for a reference with no index.
    if (bracket == std::string_view::npos) {
        return {{"Błędne odwołanie do zmiennej. #2\n" + Windows1250::ToUtf8(written)}};
    }
    // written ends with its closing bracket, so index is what lies between the brackets.
    const std::string_view index = written.substr(bracket + 1, written.size() - bracket - 2);
    const bool named = HasLetter(index);
    if (named) {
        if (const auto unknown = UnknownName(store, index)) {
            return {{"Błędne odwołanie do zmiennej. #2\n" + Windows1250::ToUtf8(*unknown)}};
        }
    }
    // An index that holds names is read after those names, one round later.
    const int round = named ? 2 : 1;
    const bool listAlways = IsIndexList(WithNamesAs(index, "1"));
    // If only one of the two values makes an index list, the error depends on values and no
    // message is fixed.
    if (listAlways != IsIndexList(WithNamesAs(index, "-1"))) {
        return {};
    }
    if (!listAlways) {
        return {{"Błędne odwołanie do tablicy."}, round};
    }
    // An index that is always a list still fails on an array the run does not have.
    if (!Known(store, Lowered(written.substr(0, bracket)))) {
        return {{"Błędne odwołanie do tablicy lub tablica nie została zdefiniowana."}, round};
    }
    // Any other case fixes no error, so the caller treats the reference as not understood.
    return {};
}

// Whether the text with every value given as `value` holds for the predicate.
template <typename Predicate>
bool HoldsWithValues(const SubstitutedText& text, std::string_view value, Predicate holds) {
    std::string computed;
    for (const TextPart& part : text.Parts) {
        // Literals go back to Windows-1250, the encoding of the text that came in.
        computed += part.Value ? std::string(value) : Windows1250::FromUtf8(part.Literal);
    }
    return holds(computed);
}

} // namespace

SubstitutedText SubstituteText(std::string_view text, const VariableStore& store) {
    SubstitutedText result;
    std::optional<RunPlace> failedAt;
    const auto literal = [&](std::string_view piece) {
        // Runs of separators and letterless tokens join a single literal part. A new part starts
        // only at the beginning or after a value.
        if (result.Parts.empty() || result.Parts.back().Value) {
            result.Parts.push_back({});
        }
        result.Parts.back().Literal += Windows1250::ToUtf8(piece);
    };
    size_t i = 0;
    // The scan stops at the first failure, because the run goes no further than that point.
    while (i < text.size() && !failedAt) {
        if (IsSeparator(text[i])) {
            literal(text.substr(i++, 1));
            continue;
        }
        size_t end = i;
        while (end < text.size() && !IsSeparator(text[end])) {
            ++end;
        }
        if (!HasLetter(text.substr(i, end - i))) {
            literal(text.substr(i, end - i));
            i = end;
            continue;
        }
        size_t referenceEnd = end;
        const bool indexed = end < text.size() && text[end] == '[';
        if (indexed) {
            const size_t close = ClosingBracket(text, end);
            if (close == std::string_view::npos) {
                result.Failure = {std::string(SyntaxNotAllowed)};
                // An unclosed bracket fails in round 1, at the place the reference would have
                // taken among the parts.
                failedAt = RunPlace{1, static_cast<int>(result.Parts.size())};
                break;
            }
            referenceEnd = close + 1;
        }
        const size_t start = i;
        const std::string_view written = text.substr(start, referenceEnd - start);
        i = referenceEnd;
        std::optional<Reference> reference = ParseReference(written);
        // A reference becomes a value only if it parses and every name it reads exists. Otherwise
        // the run fails at this reference.
        if (reference && AllKnown(store, *reference)) {
            Expr value;
            value.Type = reference->Indices.empty() ? Expr::Kind::Variable : Expr::Kind::Element;
            value.Name = std::move(reference->Name);
            value.Operands = std::move(reference->Indices);
            result.Parts.push_back({{}, std::move(value)});
            continue;
        }
        FixedFailure failure =
            FixedFailureOf(store, written, indexed ? end - start : std::string_view::npos);
        if (failure.Messages.empty()) {
            result.Understood = false;
            // The text is returned at once without ReadsFirst, since there is no fixed failure to
            // order reads against.
            return result;
        }
        result.Failure = std::move(failure.Messages);
        failedAt = RunPlace{failure.Round, static_cast<int>(result.Parts.size())};
    }
    if (failedAt) {
        // failedAt gives the round and the part where the run fails, and only the elements read
        // before it are kept.
        result.ReadsFirst = ReadsInRunOrder(ValuesOf(result.Parts), failedAt);
    }
    return result;
}

std::vector<OrderedExpr> ValuesOf(const std::vector<TextPart>& parts) {
    std::vector<OrderedExpr> values;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].Value) {
            // These are pointers into parts, so they stay valid only while parts keeps its size
            // and lives. The number is the part's position, not a count of values.
            values.push_back({&*parts[i].Value, static_cast<int>(i)});
        }
    }
    return values;
}

bool NeverComputes(const SubstitutedText& text) {
    // A value's sign may stand for an operator; a negative one fits wherever a positive one does.
    const auto computes = [](const std::string& computed) {
        return EvaluateExpression(computed).Status != EvalStatus::Syntax;
    };
    return !HoldsWithValues(text, "1", computes) && !HoldsWithValues(text, "-1", computes);
}

bool NeverAnIndex(const SubstitutedText& index) {
    const auto isIndex = [](const std::string& computed) { return IsIndexList(computed); };
    // Uses the same two values as NeverComputes, judged by IsIndexList.
    return !HoldsWithValues(index, "1", isIndex) && !HoldsWithValues(index, "-1", isIndex);
}
