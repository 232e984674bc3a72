/*
 * Turns blank-free expression text into Expr trees, and assignment targets into References, with a
 * small recursive-descent parser. Sum handles + and -. Product handles * and /. Signed folds
 * leading signs, and Operand reads brackets, numbers and names. Each level calls the next tighter
 * one, so * and / bind tighter and operators of equal rank fold to the left. All levels share one
 * cursor, At. Whole and WholeReference succeed only when that cursor has consumed the entire text.
 */
#include "codegen/ExpressionTree.h"

#include "interp/Expression.h"
#include "interp/Integer.h"
#include "interp/LineText.h"

namespace {

// Builds an Expr of the given kind and leaves every other field at its default.
Expr Of(Expr::Kind kind) {
    Expr expr;
    expr.Type = kind;
    return expr;
}

// Recursive descent over a text without blanks; any leftover or unknown character fails.
class Parser {
public:
    explicit Parser(std::string_view text) : Text(text) {}

    // Leftover text, such as the ")" in "a)", makes the whole parse fail instead of returning the
    // parsed prefix.
    std::optional<Expr> Whole() {
        std::optional<Expr> expr = Sum();
        return expr && At == Text.size() ? expr : std::nullopt;
    }

    std::optional<Reference> WholeReference() {
        std::optional<Reference> reference = Target();
        return reference && At == Text.size() ? reference : std::nullopt;
    }

private:
    std::string_view Text;
    size_t At = 0;

    // The cursor moves only on a match, so a failed Take leaves At where it was.
    bool Take(char c) {
        if (At < Text.size() && Text[At] == c) {
            ++At;
            return true;
        }
        return false;
    }

    static Expr Binary(char op, Expr left, Expr right) {
        Expr expr = Of(Expr::Kind::Binary);
        expr.Operator = op;
        expr.Operands.push_back(std::move(left));
        expr.Operands.push_back(std::move(right));
        return expr;
    }

    // The result is left-associative: "a-b-c" becomes Binary('-', Binary('-', a, b), c). A missing
    // right operand, as in "a+", fails the whole sum.
    std::optional<Expr> Sum() {
        std::optional<Expr> left = Product();
        while (left && At < Text.size() && (Text[At] == '+' || Text[At] == '-')) {
            const char op = Text[At++];
            std::optional<Expr> right = Product();
            if (!right) {
                return std::nullopt;
            }
            left = Binary(op, std::move(*left), std::move(*right));
        }
        return left;
    }

    std::optional<Expr> Product() {
        std::optional<Expr> left = Signed();
        while (left && At < Text.size() && (Text[At] == '*' || Text[At] == '/')) {
            const char op = Text[At++];
            std::optional<Expr> right = Signed();
            if (!right) {
                return std::nullopt;
            }
            left = Binary(op, std::move(*left), std::move(*right));
        }
        return left;
    }

    // A run of signs before an operand is one sign: minus for an odd number of "-".
    std::optional<Expr> Signed() {
        // Each "-" flips the flag and each "+" leaves it alone. So "-+-x" flips to true and then
        // back to false, and x is read without negation.
        bool negative = false;
        while (At < Text.size() && (Text[At] == '+' || Text[At] == '-')) {
            negative ^= Text[At++] == '-';
        }
        std::optional<Expr> operand = Operand();
        if (!operand || !negative) {
            return operand;
        }
        if (operand->Type == Expr::Kind::Number) {
            // A negated literal is folded into the number itself. The subtraction is done in
            // unsigned arithmetic, so negating the lowest int32 value wraps back to that same
            // value.
            operand->Value = static_cast<int32_t>(0U - static_cast<uint32_t>(operand->Value));
            return operand;
        }
        Expr negated = Of(Expr::Kind::Negate);
        negated.Operands.push_back(std::move(*operand));
        return negated;
    }

    std::optional<Expr> Operand() {
        // A bracket starts again at Sum, so "(a+b)*c" groups the sum first. A missing ")" fails
        // the operand.
        if (Take('(')) {
            std::optional<Expr> inner = Sum();
            return inner && Take(')') ? inner : std::nullopt;
        }
        if (At < Text.size() && IsDigit(Text[At])) {
            const size_t start = At;
            while (At < Text.size() && IsDigit(Text[At])) {
                ++At;
            }
            if (At < Text.size() && IsNameChar(Text[At])) {
                return std::nullopt; // such as 2a: a name that begins with a digit
            }
            Expr number = Of(Expr::Kind::Number);
            number.Value = ReadOperand(Text.substr(start, At - start));
            return number;
        }
        std::optional<Reference> reference = Target();
        if (!reference) {
            return std::nullopt;
        }
        // A name without indices becomes a Variable. A name with indices becomes an Element whose
        // Operands are those indices.
        Expr expr = Of(reference->Indices.empty() ? Expr::Kind::Variable : Expr::Kind::Element);
        expr.Name = std::move(reference->Name);
        expr.Operands = std::move(reference->Indices);
        return expr;
    }

    std::optional<Reference> Target() {
        // A reference must start with a letter; the characters after it may be any name
        // characters.
        if (At >= Text.size() || !IsLetter(Text[At])) {
            return std::nullopt;
        }
        const size_t start = At;
        while (At < Text.size() && IsNameChar(Text[At])) {
            ++At;
        }
        Reference reference{Lowered(Text.substr(start, At - start)), {}};
        if (!Take('[')) {
            return reference;
        }
        do {
            std::optional<Expr> index = Sum();
            // The count is checked before each push, so "t[1,2,3,4]" fails when the fourth index
            // arrives with three already held. Each index is a full Sum, so "t[i+1]" is accepted.
            if (!index || reference.Indices.size() == 3) {
                return std::nullopt;
            }
            reference.Indices.push_back(std::move(*index));
        } while (Take(','));
        return Take(']') ? std::optional<Reference>(std::move(reference)) : std::nullopt;
    }
};

} // namespace

// Each call makes a fresh Parser, so no cursor position carries over from one parse to the next.
std::optional<Expr> ParseExpression(std::string_view text) {
    return Parser(text).Whole();
}

std::optional<Reference> ParseReference(std::string_view text) {
    return Parser(text).WholeReference();
}
