/*
 * Recognises compiled assignments and conditions whose sides are at most one operation on numbers,
 * names or singly indexed elements, and rewrites them as RegisterLine records. Each side goes
 * through Expression and each term through Operand; terms standing for an element read are matched
 * against the side's reads by ElementOperand. Any shape that does not fit gives an empty optional,
 * which leaves the whole line a default RegisterLine of kind Compiled. Recognised lines are
 * narrowed to AddToName, CompareNames or CompareElements where their operands allow.
 */
#include "interp/RegisterCode.h"

#include <optional>

namespace {

using Term = CompiledFormula::Term;

// The register's element read as an operand: one index of a name, a number or a name plus or
// minus a number, without element references of its own.
std::optional<RegisterOperand> ElementOperand(const std::vector<ElementRead>& reads, int32_t reg) {
    // Only the first read of the register counts: it either yields an operand or ends the search
    // with nothing. A register with no read also gives nothing.
    for (const ElementRead& read : reads) {
        if (read.Register != reg) {
            continue;
        }
        // Elements with more than one index, or whose index is not a single simple operation, are
        // refused.
        if (read.Indices.size() != 1) {
            return std::nullopt;
        }
        const auto index = read.Indices.front().Simple();
        if (!index) {
            return std::nullopt;
        }
        const auto number = [](const Term& term) { return term.Source == Term::From::Number; };
        const auto name = [](const Term& term) { return term.Source == Term::From::Variable; };
        RegisterOperand operand{RegisterOperand::Kind::Element, read.Variable, 0, 0};
        // Index holds the name (0 for none) and Value the constant added. So t[5] gives Index 0,
        // Value 5; t[i] gives Index i, Value 0; t[2+i] gives Index i, Value 2; t[i-1] gives Index
        // i, Value -1. A number minus a name, or a product, is refused.
        if (index->Operation == 0 && number(index->Left)) {
            operand.Value = index->Left.Value;
        } else if (index->Operation == 0 && name(index->Left)) {
            operand.Index = index->Left.Value;
        } else if (index->Operation == '+' && name(index->Left) && number(index->Right)) {
            operand.Index = index->Left.Value;
            operand.Value = index->Right.Value;
        } else if (index->Operation == '+' && number(index->Left) && name(index->Right)) {
            operand.Index = index->Right.Value;
            operand.Value = index->Left.Value;
        } else if (index->Operation == '-' && name(index->Left) && number(index->Right)) {
            operand.Index = index->Left.Value;
            operand.Value = -index->Right.Value;
        } else {
            return std::nullopt;
        }
        return operand;
    }
    return std::nullopt;
}

// Numbers and names become operands directly. A register term stands for an element read and is
// resolved through the side's reads.
std::optional<RegisterOperand> Operand(const Term& term, const std::vector<ElementRead>& reads) {
    switch (term.Source) {
    case Term::From::Number:
        return RegisterOperand{RegisterOperand::Kind::Number, 0, 0, term.Value};
    case Term::From::Variable:
        return RegisterOperand{RegisterOperand::Kind::Name, term.Value, 0, 0};
    case Term::From::Register:
        break;
    }
    return ElementOperand(reads, term.Value);
}

// Fails unless the side reduces to at most one operation. Right stays a default Number operand
// when there is no operation.
std::optional<RegisterExpression> Expression(const CompiledSide& side) {
    const auto simple = side.Value.Simple();
    if (!simple) {
        return std::nullopt;
    }
    RegisterExpression expression;
    const auto left = Operand(simple->Left, side.Reads);
    if (!left) {
        return std::nullopt;
    }
    expression.Left = *left;
    expression.Operation = simple->Operation;
    if (simple->Operation != 0) {
        const auto right = Operand(simple->Right, side.Reads);
        if (!right) {
            return std::nullopt;
        }
        expression.Right = *right;
    }
    return expression;
}

// A plain name target is a Name operand. An indexed one must have an index free of element reads
// of its own.
std::optional<RegisterOperand> Target(const CompiledTarget& target) {
    if (target.Indices.empty()) {
        return RegisterOperand{RegisterOperand::Kind::Name, target.Variable, 0, 0};
    }
    // The index as an element read of its own, so that it is understood the same way.
    if (!target.Reads.empty()) {
        return std::nullopt;
    }
    // The one read made here carries register 0, which is what ElementOperand is then asked for.
    // For example, t[i+1] = ... gives an Element target with Index i and Value 1.
    const std::vector<ElementRead> reads{{target.Variable, 0, target.Indices}};
    return ElementOperand(reads, 0);
}

bool IsName(const RegisterOperand& operand, int32_t variable) {
    return operand.From == RegisterOperand::Kind::Name && operand.Variable == variable;
}

bool IsNumber(const RegisterOperand& operand) {
    return operand.From == RegisterOperand::Kind::Number;
}

// True for a side that is a single number or plain name, with no operation and no element.
bool NamesOrNumbers(const RegisterExpression& expression) {
    return expression.Operation == 0 && expression.Left.From != RegisterOperand::Kind::Element;
}

RegisterLine AssignmentLine(const CompiledAssignment& assignment) {
    const auto value = Expression(assignment.Value);
    const auto target = Target(assignment.Target);
    // Either side failing leaves the whole line as the default Compiled kind.
    if (!value || !target) {
        return {};
    }
    RegisterLine line{RegisterLine::Kind::Assign, *value, {}, Comparison::Equal, *target};
    // Only assignments to a plain name can become AddToName; element targets stay Assign.
    if (target->From != RegisterOperand::Kind::Name) {
        return line;
    }
    const int32_t x = target->Variable;
    // x + c, c + x and x - c; a number is never the smallest value, so -c is one too.
    if (value->Operation == '+' && IsName(value->Left, x) && IsNumber(value->Right)) {
        line.What = RegisterLine::Kind::AddToName;
        line.Value = {value->Right, 0, {}};
    } else if (value->Operation == '+' && IsNumber(value->Left) && IsName(value->Right, x)) {
        line.What = RegisterLine::Kind::AddToName;
        line.Value = {value->Left, 0, {}};
    } else if (value->Operation == '-' && IsName(value->Left, x) && IsNumber(value->Right)) {
        line.What = RegisterLine::Kind::AddToName;
        line.Value = {value->Right, 0, {}};
        line.Value.Left.Value = -line.Value.Left.Value;
    }
    return line;
}

RegisterLine ConditionLine(const CompiledCondition& condition) {
    const auto left = Expression(condition.Left);
    const auto right = Expression(condition.Right);
    if (!left || !right) {
        return {};
    }
    // A mixed comparison, such as a name against an operation or an element against a name, stays
    // Decide and computes both sides in full.
    RegisterLine line{RegisterLine::Kind::Decide, *left, *right, condition.Operator, {}};
    const auto element = [](const RegisterExpression& side) {
        return side.Operation == 0 && side.Left.From == RegisterOperand::Kind::Element;
    };
    if (NamesOrNumbers(*left) && NamesOrNumbers(*right)) {
        line.What = RegisterLine::Kind::CompareNames;
    } else if (element(*left) && element(*right)) {
        line.What = RegisterLine::Kind::CompareElements;
    }
    return line;
}

} // namespace

// Lines that are neither assignments nor conditions keep the Compiled kind.
RegisterLine TranslateLine(const CompiledLine& line) {
    if (const auto* assignment = std::get_if<CompiledAssignment>(&line.Statement)) {
        return AssignmentLine(*assignment);
    }
    if (const auto* condition = std::get_if<CompiledCondition>(&line.Statement)) {
        return ConditionLine(*condition);
    }
    return {};
}
