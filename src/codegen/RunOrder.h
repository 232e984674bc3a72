#pragma once

#include "codegen/ExpressionTree.h"

#include <optional>
#include <vector>

// The order in which a run meets the errors of a line. It puts the values of names in in rounds:
// a reference whose index holds names is read in the round after the last of them, the
// references of one round from left to right; only then does it divide. An index divides when its
// element is read.

// One expression of a line with the place of its text among the line's other expressions.
struct OrderedExpr {
    const Expr* Root = nullptr;
    int Piece = 0; // which expression of the line, in the order of the text
};

// Where a reference stands in the run's order: its round, then its piece of the line.
struct RunPlace {
    int Round = 0;
    int Piece = 0;
};

// Every element the expressions read, inner ones included, in the order the run reads them, each
// once; with a stop, only those read before the reference at that place.
std::vector<Expr> ReadsInRunOrder(const std::vector<OrderedExpr>& expressions,
                                  std::optional<RunPlace> stop = std::nullopt);

// Whether a division may fail: its divisor is not a number other than 0.
bool MayFailToDivide(const Expr& division);

// Whether code that computes the expressions one after another, each with its operators from
// left to right and the arguments of a call in any order, stops at the error the run stops at.
bool KeepsRunOrder(const std::vector<const Expr*>& expressions);

// The divisions outside indices that may fail, in the order of the text.
std::vector<Expr> RiskyDivisions(const Expr& expr);
