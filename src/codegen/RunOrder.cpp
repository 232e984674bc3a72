#include "codegen/RunOrder.h"

#include <algorithm>
#include <tuple>

namespace {

// A plain name is put in in round 1, an element whose index holds no name read then too; any
// other element is read in the round after the last name inside its index.
int Round(const Expr& expr) {
    int inner = 0;
    for (const Expr& operand : expr.Operands) {
        inner = std::max(inner, Round(operand));
    }
    switch (expr.Type) {
    case Expr::Kind::Variable:
        return 1;
    case Expr::Kind::Element:
        return inner + 1;
    default:
        return inner;
    }
}

struct PlacedRead {
    int Round = 0;
    int Piece = 0;
    int Order = 0; // where the element's name stands in its expression
    const Expr* Element = nullptr;
};

void CollectReads(const Expr& expr, int piece, int& order, std::vector<PlacedRead>& reads) {
    if (expr.Type == Expr::Kind::Element) {
        reads.push_back({Round(expr), piece, order, &expr});
    }
    ++order;
    for (const Expr& operand : expr.Operands) {
        CollectReads(operand, piece, order, reads);
    }
}

// What may stop the run, in the order the written code meets it: an element read (its own
// index divisions included) or a division outside indices (null).
struct Walk {
    std::vector<const Expr*> Events;
    bool Ambiguous = false; // two arguments of one call may each stop the run

    bool Fallible(const Expr& expr) const {
        if (expr.Type == Expr::Kind::Element) {
            return true;
        }
        if (expr.Type == Expr::Kind::Binary && expr.Operator == '/' && MayFailToDivide(expr)) {
            return true;
        }
        return std::any_of(expr.Operands.begin(), expr.Operands.end(),
                           [&](const Expr& operand) { return Fallible(operand); });
    }

    void Arguments(const std::vector<Expr>& arguments, const Expr* owner) {
        const auto fallible =
            std::count_if(arguments.begin(), arguments.end(),
                          [&](const Expr& argument) { return Fallible(argument); });
        Ambiguous = Ambiguous || fallible > 1;
        for (const Expr& argument : arguments) {
            Visit(argument, owner);
        }
    }

    // owner: the element whose index this is, which an index division stops as.
    void Visit(const Expr& expr, const Expr* owner) {
        switch (expr.Type) {
        case Expr::Kind::Element:
            Arguments(expr.Operands, &expr);
            Events.push_back(&expr);
            return;
        case Expr::Kind::Binary:
            if (expr.Operator == '/') {
                Arguments(expr.Operands, owner);
                if (MayFailToDivide(expr)) {
                    Events.push_back(owner);
                }
                return;
            }
            break;
        default:
            break;
        }
        for (const Expr& operand : expr.Operands) {
            Visit(operand, owner);
        }
    }
};

} // namespace

std::vector<Expr> ReadsInRunOrder(const std::vector<OrderedExpr>& expressions,
                                  std::optional<RunPlace> stop) {
    std::vector<PlacedRead> reads;
    for (const OrderedExpr& expression : expressions) {
        int order = 0;
        CollectReads(*expression.Root, expression.Piece, order, reads);
    }
    if (stop) {
        std::erase_if(reads, [&](const PlacedRead& read) {
            return std::tie(read.Round, read.Piece) >= std::tie(stop->Round, stop->Piece);
        });
    }
    std::stable_sort(reads.begin(), reads.end(), [](const PlacedRead& a, const PlacedRead& b) {
        return std::tie(a.Round, a.Piece, a.Order) < std::tie(b.Round, b.Piece, b.Order);
    });
    // Reading an element again can fail no more than reading it first did.
    std::vector<Expr> ordered;
    for (const PlacedRead& read : reads) {
        if (std::find(ordered.begin(), ordered.end(), *read.Element) == ordered.end()) {
            ordered.push_back(*read.Element);
        }
    }
    return ordered;
}

bool MayFailToDivide(const Expr& division) {
    const Expr& divisor = division.Operands[1];
    return divisor.Type != Expr::Kind::Number || divisor.Value == 0;
}

bool KeepsRunOrder(const std::vector<const Expr*>& expressions) {
    // Each expression on its own: its reads in the run's order, then its divisions.
    for (const Expr* expr : expressions) {
        Walk walk;
        walk.Visit(*expr, nullptr);
        if (walk.Ambiguous) {
            return false;
        }
        std::vector<PlacedRead> reads;
        int order = 0;
        CollectReads(*expr, 0, order, reads);
        std::stable_sort(reads.begin(), reads.end(), [](const PlacedRead& a, const PlacedRead& b) {
            return std::tie(a.Round, a.Order) < std::tie(b.Round, b.Order);
        });
        // The written code's events, an element's index divisions counted as its read.
        std::vector<const Expr*> met;
        bool divided = false;
        for (const Expr* event : walk.Events) {
            if (event == nullptr) {
                divided = true;
                continue;
            }
            if (divided) {
                return false; // an element read after a division outside indices
            }
            if (met.empty() || met.back() != event) {
                met.push_back(event);
            }
        }
        if (met.size() != reads.size()) {
            return false; // an element's read split by another read
        }
        for (size_t i = 0; i < met.size(); ++i) {
            if (met[i] != reads[i].Element) {
                return false;
            }
        }
    }
    return true;
}

namespace {

void CollectDivisions(const Expr& expr, std::vector<Expr>& divisions) {
    if (expr.Type == Expr::Kind::Element) {
        return;
    }
    if (expr.Type == Expr::Kind::Binary && expr.Operator == '/' && MayFailToDivide(expr)) {
        divisions.push_back(expr);
        return;
    }
    for (const Expr& operand : expr.Operands) {
        CollectDivisions(operand, divisions);
    }
}

} // namespace

std::vector<Expr> RiskyDivisions(const Expr& expr) {
    std::vector<Expr> divisions;
    CollectDivisions(expr, divisions);
    return divisions;
}
