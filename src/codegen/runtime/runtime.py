# Środowisko wykonania: to, czego schemat potrzebuje, a czego Python nie ma.

DYNAMIC_ARRAYS = True  # tablice rosną przy odwołaniu poza ich rozmiar
INITIAL_VALUE = 0  # wartość początkowa zmiennych i tablic
MAX_SIZE = 32000  # największy rozmiar jednego wymiaru tablicy
SYNTAX = "Niedozwolona składnia."
BAD_INDEX = "Błędne odwołanie do tablicy."
BAD_READ = "Błędne odwołanie do zmiennej. #3"  # np. dzielenie przez zero w indeksie
BAD_WRITE = "Błędne odwołanie do zmiennej. #1"
IO_READ = "Błąd wejścia/wyjścia.\nPróba odczytu wartości z nieużywanej zmiennej."
IO_STORE = "Błąd wejścia/wyjścia.\nPróba przypisania wartości dla nieużywanej zmiennej."


def wrap(value):
    """Liczby schematu mają 32 bity: wynik spoza zakresu zawija się."""
    return (value + 2**31) % 2**32 - 2**31


def fail(*messages):
    """Błąd wykonania: komunikaty na stderr i koniec programu."""
    sys.stdout.flush()
    print(*messages, sep="\n", file=sys.stderr)
    sys.exit(1)


def divide(a, b, *messages):
    """Dzielenie całkowite z obcięciem w stronę zera; messages: błąd dzielenia w indeksie."""
    a, b = wrap(a), wrap(b)
    if b == 0:
        fail(*(messages or ("Dzielenie przez zero.",)))
    quotient = abs(a) // abs(b)
    return wrap(quotient if (a < 0) == (b < 0) else -quotient)


def parse_integer(text):
    """Liczba zapisana cyframi, z minusem lub bez; None, gdy to nie liczba."""
    digits = text[1:] if text.startswith("-") else text
    if any(c not in "0123456789" for c in digits):
        return None
    value = -int(digits or "0") if text.startswith("-") else int(digits or "0")
    return value if -2**31 <= value < 2**31 else None


def groups(text, level):
    """Zawartości nawiasów otwieranych na danym poziomie zagnieżdżenia."""
    found, depth, start = [], 0, None
    for i, c in enumerate(text):
        if c == "(":
            depth += 1
            if depth == level:
                start = i + 1
        elif c == ")":
            if depth == level and start is not None:
                found.append(text[start:i])
                start = None
            depth -= 1
    return found


class Array:
    """Tablica o indeksach od 1 w najwyżej trzech wymiarach; t[i], t[i, j], t[i, j, k]."""

    def __init__(self, name, *size):
        self.name = name
        self.declared = list(size) + [1] * (3 - len(size))
        self.size = list(self.declared)
        self.cells = {}

    def place(self, index, after):
        index = tuple(index) if isinstance(index, tuple) else (index,)
        index = tuple(wrap(i) for i in index) + (1,) * (3 - len(index))
        if all(1 <= i <= s for i, s in zip(index, self.size)):
            return index
        if DYNAMIC_ARRAYS and all(1 <= i <= MAX_SIZE for i in index):
            self.size = [max(s, i) for s, i in zip(self.size, index)]
            return index
        message = ("Odwołanie poza obszar tablicy.\nRozmiar: [%d,%d,%d]\n" % tuple(self.size)
                   + "Wywołanie: %s[%d,%d,%d]" % ((self.name,) + index))
        if DYNAMIC_ARRAYS:
            message += "\nMaksymalny rozmiar dynamicznej tablicy: %d" % MAX_SIZE
        fail(message, *after)

    def peek(self, index):
        declared = all(i <= d for i, d in zip(index, self.declared))
        return self.cells.get(index, INITIAL_VALUE if declared else 0)

    def get(self, index, *after):
        return self.peek(self.place(index, after or (SYNTAX,)))

    def put(self, index, value, *after):
        self.cells[self.place(index, after or (SYNTAX,))] = value

    __getitem__ = get
    __setitem__ = put

    def fill(self, text, *after, element=False, nowhere=False):
        """Wypełnia tablicę listą: (1,2), ((1,2),(3,4)) lub (((1,2),(3,4)),((5,6),(7,8))).

        Lista podana dla elementu (element=True) albo dla czegoś, co nie jest zmienną
        (nowhere=True), nie ma gdzie trafić: pierwsza liczba kończy program błędem."""
        after = after or (SYNTAX,)
        if text.count("(") == 0 or text.count("(") != text.count(")"):
            fail("Nieprawidłowa ilość nawiasów.", *after)
        if text[2:3] == "(":
            rows = [("(%s)" % row, y, z) for z, layer in enumerate(groups(text, 2), 1)
                    for y, row in enumerate(groups("(%s)" % layer, 2), 1)]
        elif text[1] == "(":
            rows = [("(%s)" % row, y, 1) for y, row in enumerate(groups(text, 2), 1)]
        else:
            rows = [(text, 1, 1)]
        for row, y, z in rows:
            for x, entry in enumerate(row[1:-1].split(","), 1):
                value = parse_integer(entry)
                if value is None or nowhere:
                    fail(SYNTAX, *after)
                if element:
                    fail(BAD_INDEX, SYNTAX, *after)
                self.put((x, y, z), value, SYNTAX, *after)


# Odpowiedzi zapisane Notatnikiem zaczynają się znacznikiem kolejności bajtów.
if sys.stdin is not None:
    sys.stdin.reconfigure(encoding="utf-8-sig", errors="surrogateescape")


def read_into(label, array, *index, nowhere=False):
    """read: jeden wiersz wejścia bez odstępów; liczba albo lista w nawiasach."""
    while True:
        line = sys.stdin.readline()
        if not line:
            sys.exit(3)
        text = "".join(c for c in line if c not in " \t\r\n")
        if "(" in text:
            array.fill(text, "Wprowadzona tablica jest błędna.\nSpróbuj dodać nawiasy"
                       " na początku i końcu dla każdego wymiaru tablicy.", element=bool(index),
                       nowhere=nowhere)
            return
        value = parse_integer(text)
        if value is not None:
            array.put(index or (1,), value, IO_STORE)
            return
        print("Wprowadzona wartość jest błędna.", file=sys.stderr)


# Zwykłe zmienne, którym read podał listę: rosną jak tablice, a write pokazuje całą listę.
grown = {}


def read_value(label):
    """read do zwykłej zmiennej: liczba albo lista, która robi ze zmiennej tablicę."""
    name = label.lower()
    box = grown.setdefault(name, Array(name))
    read_into(label, box)
    return box.peek((1, 1, 1))


def read_number(label, nowhere=False):
    """read do elementu: sama liczba; indeks program liczy dopiero po niej."""
    box = Array(label.lower())
    read_into(label, box, 1, nowhere=nowhere)
    return box.peek((1, 1, 1))


def write_text(label, text):
    print("%s=%s" % (label, text))


def write_value(label, value):
    box = grown.get(label.lower())
    if box is None or box.size == [1, 1, 1]:
        write_text(label, value)
        return
    box.put((1,), value)
    write_array(label, box)


def write_element(label, array, *index):
    write_text(label, array.get(index, IO_READ))


def write_array(label, array):
    """write całej tablicy w postaci, którą read przyjmie z powrotem."""
    d1, d2, d3 = array.size
    def row(y, z):
        return "(%s)" % ",".join(str(array.peek((x, y, z))) for x in range(1, d1 + 1))
    if d1 == d2 == d3 == 1:
        text = str(array.peek((1, 1, 1)))
    elif d2 == d3 == 1:
        text = row(1, 1)
    elif d3 == 1:
        text = "(%s)" % ",\n ".join(row(y, 1) for y in range(1, d2 + 1))
    else:
        text = "(%s)" % ",".join("(%s)" % ",".join(row(y, z) for y in range(1, d2 + 1))
                                 for z in range(1, d3 + 1))
    write_text(label, text)
