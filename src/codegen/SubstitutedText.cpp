#include "codegen/SubstitutedText.h"

#include "core/Windows1250.h"
#include "interp/Expression.h"
#include "interp/LineText.h"
#include "interp/RunMessages.h"
#include "interp/VariableStore.h"

#include <algorithm>

namespace {

bool Known(const VariableStore& store, const std::string& name) {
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

// The error the run always meets reading the reference written, when the code cannot read it.
std::vector<std::string> FixedFailure(const VariableStore& store, std::string_view written,
                                      size_t bracket) {
    if (bracket == std::string_view::npos) {
        return {"Błędne odwołanie do zmiennej. #2\n" + Windows1250::ToUtf8(written)};
    }
    const std::string_view index = written.substr(bracket + 1, written.size() - bracket - 2);
    if (HasLetter(index)) {
        return {};
    }
    if (!IsIndexList(index)) {
        return {"Błędne odwołanie do tablicy."};
    }
    if (!Known(store, Lowered(written.substr(0, bracket)))) {
        return {"Błędne odwołanie do tablicy lub tablica nie została zdefiniowana."};
    }
    return {};
}

} // namespace

SubstitutedText SubstituteText(std::string_view text, const VariableStore& store) {
    SubstitutedText result;
    std::optional<RunPlace> failedAt;
    const auto literal = [&](std::string_view piece) {
        if (result.Parts.empty() || result.Parts.back().Value) {
            result.Parts.push_back({});
        }
        result.Parts.back().Literal += Windows1250::ToUtf8(piece);
    };
    size_t i = 0;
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
                failedAt = RunPlace{1, static_cast<int>(result.Parts.size())};
                break;
            }
            referenceEnd = close + 1;
        }
        const size_t start = i;
        const std::string_view written = text.substr(start, referenceEnd - start);
        i = referenceEnd;
        std::optional<Reference> reference = ParseReference(written);
        if (reference && AllKnown(store, *reference)) {
            Expr value;
            value.Type = reference->Indices.empty() ? Expr::Kind::Variable : Expr::Kind::Element;
            value.Name = std::move(reference->Name);
            value.Operands = std::move(reference->Indices);
            result.Parts.push_back({{}, std::move(value)});
            continue;
        }
        result.Failure =
            FixedFailure(store, written, indexed ? end - start : std::string_view::npos);
        if (result.Failure.empty()) {
            result.Understood = false;
            return result;
        }
        failedAt = RunPlace{1, static_cast<int>(result.Parts.size())};
    }
    if (failedAt) {
        result.ReadsFirst = ReadsInRunOrder(ValuesOf(result.Parts), failedAt);
    }
    return result;
}

std::vector<OrderedExpr> ValuesOf(const std::vector<TextPart>& parts) {
    std::vector<OrderedExpr> values;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].Value) {
            values.push_back({&*parts[i].Value, static_cast<int>(i)});
        }
    }
    return values;
}

bool NeverComputes(const SubstitutedText& text) {
    // A value's sign may stand for an operator; a negative one fits wherever a positive one does.
    for (const std::string_view value : {"1", "-1"}) {
        std::string computed;
        for (const TextPart& part : text.Parts) {
            computed += part.Value ? std::string(value) : Windows1250::FromUtf8(part.Literal);
        }
        if (EvaluateExpression(computed).Status != EvalStatus::Syntax) {
            return false;
        }
    }
    return true;
}
