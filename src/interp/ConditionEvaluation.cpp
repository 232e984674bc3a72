#include "interp/ConditionEvaluation.h"

#include "interp/Expression.h"

namespace {

bool Compare(Comparison op, int32_t left, int32_t right) {
    switch (op) {
    case Comparison::Equal:
        return left == right;
    case Comparison::NotEqual:
        return left != right;
    case Comparison::Less:
        return left < right;
    case Comparison::Greater:
        return left > right;
    case Comparison::LessOrEqual:
        return left <= right;
    case Comparison::GreaterOrEqual:
        return left >= right;
    }
    return false;
}

bool Fail(ErrorReporter& errors, std::string_view message) {
    errors.ReportRunError(message);
    return false;
}

} // namespace

bool EvaluateSide(VariableStore& store, ErrorReporter& errors, std::string_view text,
                  int32_t& value) {
    constexpr std::string_view SyntaxNotAllowed = "Niedozwolona składnia.";
    const auto substituted = SubstituteReferences(store, errors, text);
    if (!substituted) {
        return Fail(errors, SyntaxNotAllowed);
    }
    const EvalResult result = EvaluateExpression(*substituted);
    switch (result.Status) {
    case EvalStatus::Syntax:
        return Fail(errors, SyntaxNotAllowed);
    case EvalStatus::DivisionByZero:
        return Fail(errors, "Dzielenie przez zero.");
    case EvalStatus::Ok:
        break;
    }
    value = result.Value;
    return true;
}

std::optional<bool> Decide(VariableStore& store, ErrorReporter& errors,
                           const Condition& condition) {
    int32_t left = 0;
    int32_t right = 0;
    if (!EvaluateSide(store, errors, condition.Left, left) ||
        !EvaluateSide(store, errors, condition.Right, right)) {
        return std::nullopt;
    }
    return Compare(condition.Operator, left, right);
}
