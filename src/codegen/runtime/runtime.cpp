// Środowisko wykonania: to, czego schemat potrzebuje, a czego C++ nie ma.

const bool DYNAMIC_ARRAYS = true; // tablice rosną przy odwołaniu poza ich rozmiar
const Int INITIAL_VALUE = 0;   // wartość początkowa zmiennych i tablic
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
