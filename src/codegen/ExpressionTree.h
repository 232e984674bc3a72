#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An expression of a block line as a tree, for writing it in another language. The run reduces
// the text itself; the tree gives the same value: + - * wrap around in 32 bits, / truncates
// toward zero, * and / bind tighter, operators of one rank apply from left to right.
struct Expr {
    enum class Kind { Number, Variable, Element, Negate, Binary };
    Kind Type = Kind::Number;
    int32_t Value = 0;          // Number
    std::string Name;           // Variable, Element: lower case
    char Operator = 0;          // Binary: + - * /
    std::vector<Expr> Operands; // Element: the indices; Negate: one; Binary: two
    bool operator==(const Expr&) const = default;
};

// A place a value goes to: a plain name or an element with one to three indices.
struct Reference {
    std::string Name; // lower case
    std::vector<Expr> Indices;
};

// Nothing for a text the tree cannot express (empty, operands side by side, unknown characters).
std::optional<Expr> ParseExpression(std::string_view text);
std::optional<Reference> ParseReference(std::string_view text);

// Calls visit for every name the expression reads, with whether it is indexed.
template <class Visit> void ForEachName(const Expr& expr, Visit&& visit) {
    if (expr.Type == Expr::Kind::Variable || expr.Type == Expr::Kind::Element) {
        visit(expr.Name, expr.Type == Expr::Kind::Element);
    }
    for (const Expr& operand : expr.Operands) {
        ForEachName(operand, visit);
    }
}
