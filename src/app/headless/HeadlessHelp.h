#pragma once

#include <string_view>

// What `trelindo --help` prints.
inline constexpr std::string_view HelpText =
    "Trelindo – schematy blokowe algorytmów\n"
    "\n"
    "Użycie:\n"
    "  trelindo [PLIK.alg]              otwiera okno programu (i podany schemat)\n"
    "  trelindo --run PLIK.alg [opcje]  wykonuje schemat bez okna\n"
    "  trelindo --export OBRAZ PLIK.alg [--scale PROCENT] [--transparent]\n"
    "                                   zapisuje rysunek schematu bez okna\n"
    "  trelindo --version               wypisuje wersję programu\n"
    "  trelindo --code JĘZYK PLIK.alg [opcje]\n"
    "                                   wypisuje schemat jako program w języku\n"
    "                                   python, cpp (C++17) lub pascal (Free Pascal)\n"
    "  trelindo --help                  wyświetla ten opis\n"
    "\n"
    "Opcje trybów --run i --code:\n"
    "  --no-dynamic-arrays  tablice nie rosną przy odwołaniu poza ich rozmiar\n"
    "  --initial-value N    wartość początkowa zmiennych i tablic (domyślnie 0)\n"
    "  --vars               (tylko --run) po zakończeniu wypisuje każdą zmienną w wierszu:\n"
    "                       nazwa, tabulator, wartość\n"
    "  --counts             (tylko --run) po zakończeniu (i po --vars) wypisuje dla\n"
    "                       każdego bloku wiersz: numer bloku, tabulator, ile razy\n"
    "                       blok wykonano\n"
    "  --trace PLIK.csv     (tylko --run) zapisuje przebieg: wiersz nagłówka, potem\n"
    "                       wiersz na każdą wykonaną instrukcję (krok, blok,\n"
    "                       instrukcja, zmiany, wejście/wyjście)\n"
    "  --max-steps N        (tylko --run) kończy wykonanie, które wykonałoby więcej\n"
    "                       niż N instrukcji albo krąży bez końca po blokach bez\n"
    "                       instrukcji (kod wyjścia 4)\n"
    "  --engine=compiled    wykonuje wiersze skompilowane raz na uruchomienie\n"
    "                       (domyślnie)\n"
    "  --engine=reference   wykonuje wiersze jako tekst, wiersz po wierszu\n"
    "                       (wolniej; do porównań)\n"
    "\n"
    "Instrukcja read czyta jeden wiersz ze standardowego wejścia, write wypisuje\n"
    "nazwa=wartość na standardowe wyjście, a komunikaty błędów trafiają na\n"
    "standardowe wyjście błędów. Kopia zapasowa nie jest zapisywana.\n"
    "\n"
    "Tryb --export: rodzaj obrazu wynika z rozszerzenia nazwy OBRAZ: .png, .svg,\n"
    ".pdf lub .emf. Obraz PNG ma PROCENT rozmiaru rysunku (domyślnie 100, od 10\n"
    "do 1000), a z opcją --transparent przezroczyste tło.\n"
    "\n"
    "Kod wyjścia: 0 – osiągnięto blok Koniec (w trybie --export: obraz zapisano),\n"
    "1 – wykonanie przerwał błąd, 2 – błędny plik lub błędne wywołanie,\n"
    "3 – wejście skończyło się, zanim instrukcja read otrzymała wartość,\n"
    "4 – przekroczono limit --max-steps, 5 – nie udało się zapisać wyniku na\n"
    "standardowe wyjście, pliku przebiegu lub obrazu do pliku.\n";

// Names the program; a bad call repeats it, so that a script's log tells who refused.
inline constexpr std::string_view HelpFirstLine = HelpText.substr(0, HelpText.find('\n'));
