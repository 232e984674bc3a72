#include "codegen/ControlCharacter.h"
#include "codegen/LanguageWriters.h"

#include <algorithm>
#include <array>

namespace {

// What the program needs to know of the runtime before it: C++ wants a name declared before use.
constexpr std::string_view Declarations = R"declarations(#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <vector>

// Zapowiedzi środowiska wykonania z końca programu.
using Int = long long; // wartości schematu mają 32 bity; rachunki idą na 64 bitach
using Messages = std::vector<std::string>;
extern const Int INITIAL_VALUE;
extern const std::string SYNTAX, BAD_READ, BAD_WRITE, IO_READ, IO_STORE;
Int wrap(Int value);
[[noreturn]] void fail(const std::string& message, const Messages& after = {});
Int divide(Int a, Int b, const Messages& failure = {"Dzielenie przez zero."});
// Tablica o indeksach od 1 w najwyżej trzech wymiarach: t(i), t(i, j), t(i, j, k).
struct Array {
    using Place = std::array<Int, 3>;
    std::string name;
    Place declared, size;
    std::map<Place, Int> cells;
    explicit Array(std::string name, Int d1 = 1, Int d2 = 1, Int d3 = 1);
    Int& operator()(Int x, Int y = 1, Int z = 1);
    Int& cell(std::initializer_list<Int> index, const Messages& after = {SYNTAX});
    void fill(const std::string& text, const Messages& after = {SYNTAX}, bool element = false,
              bool nowhere = false);
    Place place(std::initializer_list<Int> index, const Messages& after);
    Int peek(const Place& at) const;
};
void read_into(const std::string& label, Array& array, std::initializer_list<Int> index = {},
               bool nowhere = false);
Int read_value(const std::string& label);
Int read_number(const std::string& label, bool nowhere = false);
void write_text(const std::string& label, const std::string& text);
void write_value(const std::string& label, Int value);
void write_element(const std::string& label, Array& array, std::initializer_list<Int> index);
void write_array(const std::string& label, const Array& array);
)declarations";

constexpr std::string_view Runtime =
    R"runtime(// Środowisko wykonania: to, czego schemat potrzebuje, a czego C++ nie ma.

const bool DYNAMIC_ARRAYS = @DYNAMIC@; // tablice rosną przy odwołaniu poza ich rozmiar
const Int INITIAL_VALUE = @INITIAL@;   // wartość początkowa zmiennych i tablic
const Int MAX_SIZE = 32000;            // największy rozmiar jednego wymiaru tablicy
const std::string SYNTAX = "Niedozwolona składnia.";
const std::string BAD_INDEX = "Błędne odwołanie do tablicy.";
const std::string BAD_READ = "Błędne odwołanie do zmiennej. #3"; // np. dzielenie przez zero w indeksie
const std::string BAD_WRITE = "Błędne odwołanie do zmiennej. #1";
const std::string IO_READ = "Błąd wejścia/wyjścia.\nPróba odczytu wartości z nieużywanej zmiennej.";
const std::string IO_STORE = "Błąd wejścia/wyjścia.\nPróba przypisania wartości dla nieużywanej zmiennej.";

// Liczby schematu mają 32 bity: wynik spoza zakresu zawija się.
Int wrap(Int value) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Błąd wykonania: komunikaty na stderr i koniec programu.
[[noreturn]] void fail(const std::string& message, const Messages& after) {
    std::cout.flush();
    std::cerr << message << '\n';
    for (const std::string& line : after) {
        std::cerr << line << '\n';
    }
    std::exit(1);
}

// Dzielenie całkowite z obcięciem w stronę zera; failure: błąd dzielenia w indeksie.
Int divide(Int a, Int b, const Messages& failure) {
    if (wrap(b) == 0) {
        fail(failure.front(), Messages(failure.begin() + 1, failure.end()));
    }
    return wrap(wrap(a) / wrap(b));
}

// Liczba zapisana cyframi, z minusem lub bez; false, gdy to nie liczba.
bool parse_integer(const std::string& text, Int& value) {
    const bool negative = !text.empty() && text[0] == '-';
    value = 0;
    for (size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9' || (value = value * 10 + (text[i] - '0')) > 2147483648) {
            return false;
        }
    }
    value = negative ? -value : value;
    return value <= 2147483647;
}

// Zawartości nawiasów otwieranych na danym poziomie zagnieżdżenia.
std::vector<std::string> groups(const std::string& text, int level) {
    std::vector<std::string> found;
    int depth = 0;
    size_t start = std::string::npos;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(' && ++depth == level) {
            start = i + 1;
        } else if (text[i] == ')') {
            if (depth == level && start != std::string::npos) {
                found.push_back(text.substr(start, i - start));
                start = std::string::npos;
            }
            --depth;
        }
    }
    return found;
}

Array::Array(std::string name, Int d1, Int d2, Int d3)
    : name(std::move(name)), declared{d1, d2, d3}, size{d1, d2, d3} {}

Array::Place Array::place(std::initializer_list<Int> index, const Messages& after) {
    Place at{1, 1, 1};
    std::transform(index.begin(), index.end(), at.begin(), wrap);
    bool inside = true, allowed = true;
    for (int d = 0; d < 3; ++d) {
        inside = inside && at[d] >= 1 && at[d] <= size[d];
        allowed = allowed && at[d] >= 1 && at[d] <= MAX_SIZE;
    }
    if (!inside && DYNAMIC_ARRAYS && allowed) {
        for (int d = 0; d < 3; ++d) {
            size[d] = std::max(size[d], at[d]);
        }
    } else if (!inside) {
        std::string message = "Odwołanie poza obszar tablicy.\nRozmiar: [" +
                              std::to_string(size[0]) + "," + std::to_string(size[1]) + "," +
                              std::to_string(size[2]) + "]\nWywołanie: " + name + "[" +
                              std::to_string(at[0]) + "," + std::to_string(at[1]) + "," +
                              std::to_string(at[2]) + "]";
        if (DYNAMIC_ARRAYS) {
            message += "\nMaksymalny rozmiar dynamicznej tablicy: " + std::to_string(MAX_SIZE);
        }
        fail(message, after);
    }
    return at;
}

Int Array::peek(const Place& at) const {
    const auto found = cells.find(at);
    if (found != cells.end()) {
        return found->second;
    }
    const bool isDeclared = at[0] <= declared[0] && at[1] <= declared[1] && at[2] <= declared[2];
    return isDeclared ? INITIAL_VALUE : 0;
}

Int& Array::cell(std::initializer_list<Int> index, const Messages& after) {
    const Place at = place(index, after);
    return cells.emplace(at, peek(at)).first->second;
}

Int& Array::operator()(Int x, Int y, Int z) {
    return cell({x, y, z});
}

// Wypełnia tablicę listą: (1,2), ((1,2),(3,4)) lub (((1,2),(3,4)),((5,6),(7,8))).
// Lista podana dla elementu (element) albo dla czegoś, co nie jest zmienną (nowhere), nie ma gdzie
// trafić: pierwsza liczba kończy program.
void Array::fill(const std::string& text, const Messages& after, bool element, bool nowhere) {
    const auto opening = std::count(text.begin(), text.end(), '(');
    if (opening == 0 || opening != std::count(text.begin(), text.end(), ')')) {
        fail("Nieprawidłowa ilość nawiasów.", after);
    }
    Messages failed{SYNTAX};
    failed.insert(failed.end(), after.begin(), after.end());
    struct Row { std::string list; Int y, z; };
    std::vector<Row> rows;
    if (text.size() > 2 && text[2] == '(') {
        Int z = 0;
        for (const std::string& layer : groups(text, 2)) {
            Int y = 0;
            ++z;
            for (const std::string& row : groups("(" + layer + ")", 2)) {
                rows.push_back({"(" + row + ")", ++y, z});
            }
        }
    } else if (text[1] == '(') {
        Int y = 0;
        for (const std::string& row : groups(text, 2)) {
            rows.push_back({"(" + row + ")", ++y, 1});
        }
    } else {
        rows.push_back({text, 1, 1});
    }
    for (const Row& row : rows) {
        const std::string entries = row.list.substr(1, row.list.size() - 2) + ",";
        Int x = 0;
        for (size_t start = 0, comma; (comma = entries.find(',', start)) != std::string::npos;
             start = comma + 1) {
            Int value = 0;
            if (!parse_integer(entries.substr(start, comma - start), value) || nowhere) {
                fail(SYNTAX, after);
            }
            if (element) {
                fail(BAD_INDEX, failed);
            }
            cell({++x, row.y, row.z}, failed) = value;
        }
    }
}

// read: jeden wiersz wejścia bez odstępów; liczba albo lista w nawiasach.
// Bez indeksu read trafia do całej tablicy: liczba do elementu 1, lista do kolejnych.
void read_into(const std::string& label, Array& array, std::initializer_list<Int> index,
               bool nowhere) {
    const bool element = index.size() > 0;
    // Answers saved by Notepad begin with a byte-order mark.
    static bool first_line = true;
    std::string line;
    while (std::getline(std::cin, line)) {
        if (first_line && line.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            line.erase(0, 3);
        }
        first_line = false;
        std::string text;
        for (const char c : line) {
            if (c != '\r' && c != ' ' && c != '\t') {
                text += c;
            }
        }
        Int value = 0;
        if (text.find('(') != std::string::npos) {
            array.fill(text,
                       {"Wprowadzona tablica jest błędna.\nSpróbuj dodać nawiasy na "
                        "początku i końcu dla każdego wymiaru tablicy."},
                       element, nowhere);
            return;
        }
        if (parse_integer(text, value)) {
            array.cell(element ? index : std::initializer_list<Int>{1}, {IO_STORE}) = value;
            return;
        }
        std::cerr << "Wprowadzona wartość jest błędna." << std::endl;
    }
    std::cout.flush();
    std::exit(3);
}

// read do elementu: sama liczba; indeks program liczy dopiero po niej.
Int read_number(const std::string& label, bool nowhere) {
    Array box(label);
    read_into(label, box, {1}, nowhere);
    return box.peek({1, 1, 1});
}

// Zwykłe zmienne, którym read podał listę: rosną jak tablice, a write pokazuje całą listę.
std::map<std::string, Array> grown;

std::string lowered(std::string text) {
    for (char& c : text) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return text;
}

// read do zwykłej zmiennej: liczba albo lista, która robi ze zmiennej tablicę.
Int read_value(const std::string& label) {
    Array& box = grown.try_emplace(lowered(label), lowered(label)).first->second;
    read_into(label, box);
    return box.peek({1, 1, 1});
}

void write_text(const std::string& label, const std::string& text) {
    std::cout << label << '=' << text << '\n';
}

void write_value(const std::string& label, Int value) {
    const auto box = grown.find(lowered(label));
    if (box == grown.end() || box->second.size == Array::Place{1, 1, 1}) {
        write_text(label, std::to_string(value));
        return;
    }
    box->second.cell({1}) = value;
    write_array(label, box->second);
}

void write_element(const std::string& label, Array& array, std::initializer_list<Int> index) {
    write_text(label, std::to_string(array.cell(index, {IO_READ})));
}

// write całej tablicy w postaci, którą read przyjmie z powrotem.
void write_array(const std::string& label, const Array& array) {
    const auto row = [&](Int y, Int z) {
        std::string text = "(";
        for (Int x = 1; x <= array.size[0]; ++x) {
            text += (x > 1 ? "," : "") + std::to_string(array.peek({x, y, z}));
        }
        return text + ")";
    };
    std::string text;
    if (array.size[0] == 1 && array.size[1] == 1 && array.size[2] == 1) {
        text = std::to_string(array.peek({1, 1, 1}));
    } else if (array.size[1] == 1 && array.size[2] == 1) {
        text = row(1, 1);
    } else {
        text = "(";
        for (Int z = 1; z <= array.size[2]; ++z) {
            std::string layer;
            for (Int y = 1; y <= array.size[1]; ++y) {
                layer += (y > 1 ? (array.size[2] == 1 ? ",\n " : ",") : "") + row(y, z);
            }
            text += (z > 1 ? "," : "") + (array.size[2] == 1 ? layer : "(" + layer + ")");
        }
        text += ")";
    }
    write_text(label, text);
}
)runtime";

constexpr std::array<std::string_view, 105> Reserved = {
    "alignas",       "alignof",     "and",
    "and_eq",        "asm",         "auto",
    "bitand",        "bitor",       "bool",
    "break",         "case",        "catch",
    "char",          "char8_t",     "char16_t",
    "char32_t",      "class",       "compl",
    "concept",       "const",       "consteval",
    "constexpr",     "constinit",   "const_cast",
    "continue",      "co_await",    "co_return",
    "co_yield",      "decltype",    "default",
    "delete",        "do",          "double",
    "dynamic_cast",  "else",        "enum",
    "explicit",      "export",      "extern",
    "false",         "float",       "for",
    "friend",        "goto",        "if",
    "inline",        "int",         "long",
    "mutable",       "namespace",   "new",
    "noexcept",      "not",         "not_eq",
    "nullptr",       "operator",    "or",
    "or_eq",         "private",     "protected",
    "public",        "register",    "reinterpret_cast",
    "requires",      "return",      "short",
    "signed",        "sizeof",      "static",
    "static_assert", "static_cast", "struct",
    "switch",        "template",    "this",
    "thread_local",  "throw",       "true",
    "try",           "typedef",     "typeid",
    "typename",      "union",       "unsigned",
    "using",         "virtual",     "void",
    "volatile",      "wchar_t",     "while",
    "xor",           "xor_eq",      "std",
    "main",          "stan",        "wrap",
    "wczytana",      "fail",        "divide",
    "errno",         "stdin",       "stdout",
    "stderr",        "linux",       "unix",
};

constexpr std::array<std::string_view, 11> RuntimeNames = {
    "parse_integer", "groups",     "read_into", "read_value", "write_value", "write_element",
    "write_array",   "write_text", "grown",     "lowered",    "read_number",
};

std::string Replaced(std::string text, std::string_view key, std::string_view value) {
    const size_t at = text.find(key);
    return at == std::string::npos ? text : text.replace(at, key.size(), value);
}

class CppWriter final : public CodeWriter {
    std::string_view CommentMark() const override { return "//"; }
    std::string_view TrueText() const override { return "true"; }
    bool IsReserved(std::string_view name) const override {
        return std::find(Reserved.begin(), Reserved.end(), name) != Reserved.end() ||
               std::find(RuntimeNames.begin(), RuntimeNames.end(), name) != RuntimeNames.end() ||
               name.starts_with("__"); // the compiler's own macros: __linux__, __cplusplus
    }
    // "_" added at the end cannot free a name the compiler keeps by its start.
    std::string Respelled(const std::string& name) const override {
        return name.starts_with("__") ? "v" + name : name + "_";
    }
    bool BackslashJoinsLines() const override { return true; }
    bool WrapsInnerProducts() const override { return true; }
    std::string Quoted(std::string_view utf8) const override {
        const std::string literal = BackslashQuoted(utf8, "\"\\?");
        // A plain literal would end at its first NUL.
        return utf8.find('\0') == std::string_view::npos
                   ? literal
                   : "std::string(" + literal + ", " + std::to_string(utf8.size()) + ")";
    }
    std::string Statement(std::string_view text) const override { return std::string(text) + ";"; }
    std::string Assign(std::string_view target, std::string_view value) const override {
        return std::string(target) + " = " + std::string(value) + ";";
    }
    std::string IndexArguments(const std::vector<std::string>& indices) const override {
        return indices.empty() ? std::string() : ", {" + Joined(indices) + "}";
    }
    std::string Element(const std::string& name,
                        const std::vector<std::string>& indices) const override {
        return name + "(" + Joined(indices) + ")";
    }
    std::string StoreElement(const std::string& name, const std::vector<std::string>& indices,
                             std::string_view value) const override {
        return Assign(Element(name, indices), value);
    }
    std::string ElementAfter(const std::string& name, const std::vector<std::string>& indices,
                             const std::string& after) const override {
        return name + ".cell({" + Joined(indices) + "}, {" + after + "})";
    }
    std::string MessageList(const std::vector<std::string>& constants) const override {
        return "{" + Joined(constants) + "}";
    }
    std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                           std::string_view value, const std::string& after) const override {
        return ElementAfter(name, indices, after) + " = " + std::string(value) + ";";
    }
    std::string NumberText(const std::string& value) const override {
        return "std::to_string(" + value + ")";
    }
    std::string ComparisonText(Comparison op) const override {
        constexpr std::string_view texts[] = {"==", "!=", "<", ">", "<=", ">="};
        return std::string(texts[static_cast<int>(op)]);
    }

    static std::string Joined(const std::vector<std::string>& items) {
        std::string text;
        for (const std::string& item : items) {
            text += (text.empty() ? "" : ", ") + item;
        }
        return text;
    }

    void Prologue() override {
        TitleComment("C++17");
        Raw(Declarations);
        Line("");
        Line("int main() {");
        Indent();
        std::string scalars;
        for (const Variable& variable : Variables()) {
            if (variable.IsArray) {
                Line("Array " + Name(variable.Name) + "(\"" + variable.Name + "\", " +
                     std::to_string(variable.Sizes[0]) + ", " + std::to_string(variable.Sizes[1]) +
                     ", " + std::to_string(variable.Sizes[2]) + ");");
            } else {
                scalars +=
                    (scalars.empty() ? "Int " : ", ") + Name(variable.Name) + " = INITIAL_VALUE";
            }
        }
        if (ReadsBeforeIndexing()) {
            scalars += (scalars.empty() ? "Int " : ", ") + std::string("wczytana = 0");
        }
        if (!scalars.empty()) {
            Line(scalars + ";");
        }
    }
    void Epilogue() override {
        Dedent();
        Line("}");
        std::string runtime =
            Replaced(std::string(Runtime), "@DYNAMIC@", Options().DynamicArrays ? "true" : "false");
        runtime = Replaced(runtime, "@INITIAL@", std::to_string(Options().InitialValue));
        Line("");
        Raw(runtime);
    }
    void Stop() override { Line("return 0;"); }
    void OpenIf(const std::string& test) override { Line("if (" + test + ") {"); }
    void OpenElse() override { Line("} else {"); }
    void CloseIf() override { Line("}"); }
    void OpenWhile(const std::string& test) override { Line("while (" + test + ") {"); }
    void CloseWhile() override { Line("}"); }
    void OpenDoWhile() override { Line("do {"); }
    void CloseDoWhile(const std::string&, const std::string& stayTest) override {
        Line("} while (" + stayTest + ");");
    }
    void BreakIf(const std::string& test) override { Line("if (" + test + ") break;"); }
    void OpenStates(int32_t entry) override {
        Line("for (int stan = " + std::to_string(entry) + "; stan != 0;) {");
        Indent();
        Line("switch (stan) {");
    }
    void OpenState(int32_t block, bool) override { Line("case " + std::to_string(block) + ":"); }
    void CloseState() override {
        Indent();
        Line("break;");
        Dedent();
    }
    void CloseStates() override {
        Line("}");
        Dedent();
        Line("}");
    }
};

} // namespace

std::unique_ptr<CodeWriter> MakeCppWriter() {
    return std::make_unique<CppWriter>();
}
