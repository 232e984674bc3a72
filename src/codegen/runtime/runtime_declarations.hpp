/*
 * Declares the runtime the generated program calls: numbers as Int kept to 32 bits by wrap, fail
 * and divide for run errors, Array for indexed variables, and the read and write helpers. Messages
 * holds the lines printed after an error's first line.
 */
#include <algorithm>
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
    // declared holds the sizes given at creation. size grows when dynamic arrays are on and an
    // index beyond it, up to MAX_SIZE, is used. A cell inside declared reads as INITIAL_VALUE, and
    // one beyond it reads as 0.
    Place declared, size;
    // Only the cells reached through cell are stored.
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
