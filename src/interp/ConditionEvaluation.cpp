/*
 * Computes a condition the way the text engine does. Each side has its names and element
 * references replaced by values, the resulting text is reduced to a number, and the two numbers
 * are compared. Each failure is reported to errors before returning.
 */
#include "interp/ConditionEvaluation.h"

#include "interp/Expression.h"
#include "interp/RunMessages.h"

namespace {

bool Fail(ErrorReporter& errors, std::string_view message) {
    errors.ReportRunError(message);
    return false;
}

} // namespace

bool EvaluateSide(VariableStore& store, ErrorReporter& errors, std::string_view text,
                  int32_t& value) {
    const auto substituted = SubstituteReferences(store, errors, text);
    if (!substituted) {
        return Fail(errors, SyntaxNotAllowed);
    }
    const EvalResult result = EvaluateExpression(*substituted);
    switch (result.Status) {
    case EvalStatus::Syntax:
        return Fail(errors, SyntaxNotAllowed);
    case EvalStatus::DivisionByZero:
        return Fail(errors, DivisionByZeroText);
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
    // The right side is not touched once the left has failed.
    if (!EvaluateSide(store, errors, condition.Left, left) ||
        !EvaluateSide(store, errors, condition.Right, right)) {
        return std::nullopt;
    }
    return Compare(condition.Operator, left, right);
}
