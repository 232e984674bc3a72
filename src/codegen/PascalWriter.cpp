#include "codegen/ControlCharacter.h"
#include "codegen/LanguageWriters.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// A runtime routine or constant named as Pascal code names them: "read_value" and "IO_READ" become
// "ReadValue" and "IoRead".
std::string PascalCased(std::string_view name) {
    std::string pascal;
    bool upper = true;
    for (const char c : name) {
        if (c == '_') {
            upper = true;
            continue;
        }
        const auto byte = static_cast<unsigned char>(c);
        pascal += static_cast<char>(upper ? std::toupper(byte) : std::tolower(byte));
        upper = false;
    }
    return pascal;
}

constexpr std::string_view Declarations = R"declarations(program Schemat;

{$mode objfpc}{$H+}{$Q-}{$R-}

uses
  SysUtils;

const
  InitialValue = @INITIAL@; { wartość początkowa zmiennych i tablic }
  Syntax = 'Niedozwolona składnia.';
  BadRead = 'Błędne odwołanie do zmiennej. #3'; { np. dzielenie przez zero w indeksie }
  BadWrite = 'Błędne odwołanie do zmiennej. #1';
  IoRead = 'Błąd wejścia/wyjścia.'#10'Próba odczytu wartości z nieużywanej zmiennej.';
  IoStore = 'Błąd wejścia/wyjścia.'#10'Próba przypisania wartości dla nieużywanej zmiennej.';

type
  { Tablica o indeksach od 1 w najwyżej trzech wymiarach: t[i] oraz t.Get(i, j, k) i t.Put(i, j, k, wartość). }
  TArray = class
    Name: string;
    Declared, Size: array[1..3] of Int64;
    Cells: array of Int64;
    constructor Create(const AName: string; D1: Int64 = 1; D2: Int64 = 1; D3: Int64 = 1);
    function Offset(X, Y, Z: Int64): Int64;
    function Place(X, Y, Z: Int64; const After: array of string): Int64;
    function Peek(X, Y, Z: Int64): Int64;
    function Get(X: Int64; Y: Int64 = 1; Z: Int64 = 1): Int64; overload;
    function Get(X, Y, Z: Int64; const After: array of string): Int64; overload;
    procedure Put(X, Y, Z, Value: Int64);
    procedure Store(X, Y, Z, Value: Int64; const After: array of string);
    procedure Fill(const Text: string; const After: array of string; Element: Boolean = False;
      Nowhere: Boolean = False);
    procedure Fill(const Text: string);
    procedure SetItem(X, Value: Int64);
    function Item(X: Int64): Int64;
    property Items[X: Int64]: Int64 read Item write SetItem; default;
  end;

{ Zapowiedzi procedur środowiska wykonania z końca programu. }
function Wrap(Value: Int64): Int64; forward;
procedure Fail(const Message: string; const After: array of string); forward;
procedure Fail(const Message: string); forward;
function Divide(A, B: Int64; const Failure: array of string): Int64; forward;
function Divide(A, B: Int64): Int64; forward;
procedure ReadInto(const ALabel: string; AArray: TArray; const Index: array of Int64;
  Nowhere: Boolean = False); forward;
function ReadNumber(const ALabel: string; Nowhere: Boolean = False): Int64; forward;
function ReadValue(const ALabel: string): Int64; forward;
procedure WriteText(const ALabel, Text: string); forward;
procedure WriteValue(const ALabel: string; Value: Int64); forward;
procedure WriteElement(const ALabel: string; AArray: TArray; const Index: array of Int64); forward;
procedure WriteArray(const ALabel: string; AArray: TArray); forward;
)declarations";

constexpr std::string_view Runtime =
    R"runtime({ Środowisko wykonania: to, czego schemat potrzebuje, a czego Pascal nie ma. }

const
  DynamicArrays = @DYNAMIC@; { tablice rosną przy odwołaniu poza ich rozmiar }
  MaxSize = 32000; { największy rozmiar jednego wymiaru tablicy }
  BadIndex = 'Błędne odwołanie do tablicy.';

{ Liczby schematu mają 32 bity: wynik spoza zakresu zawija się. }
function Wrap(Value: Int64): Int64;
begin
  Result := LongInt(Value);
end;

{ Błąd wykonania: komunikaty na stderr i koniec programu. }
procedure Fail(const Message: string; const After: array of string);
var
  Line: string;
begin
  Flush(Output);
  WriteLn(StdErr, Message);
  for Line in After do
    WriteLn(StdErr, Line);
  Halt(1);
end;

procedure Fail(const Message: string);
begin
  Fail(Message, []);
end;

{ Dzielenie całkowite z obcięciem w stronę zera; Failure: błąd dzielenia w indeksie. }
function Divide(A, B: Int64; const Failure: array of string): Int64;
begin
  if Wrap(B) = 0 then
    Fail(Failure[0], Failure[1..High(Failure)]);
  Result := Wrap(Wrap(A) div Wrap(B));
end;

function Divide(A, B: Int64): Int64;
begin
  Result := Divide(A, B, ['Dzielenie przez zero.']);
end;

{ Liczba zapisana cyframi, z minusem lub bez; False, gdy to nie liczba. }
function ParseInteger(const Text: string; out Value: Int64): Boolean;
var
  I: Integer;
begin
  Value := 0;
  for I := 1 + Ord((Text <> '') and (Text[1] = '-')) to Length(Text) do
  begin
    if not (Text[I] in ['0'..'9']) then
      Exit(False);
    Value := Value * 10 + Ord(Text[I]) - Ord('0');
    if Value > 2147483648 then
      Exit(False);
  end;
  if (Text <> '') and (Text[1] = '-') then
    Value := -Value;
  Result := Value <= 2147483647;
end;

{ Zawartości nawiasów otwieranych na danym poziomie zagnieżdżenia. }
function Groups(const Text: string; Level: Integer): TStringArray;
var
  I, Depth, Start: Integer;
begin
  Result := nil;
  Depth := 0;
  Start := 0;
  for I := 1 to Length(Text) do
    if Text[I] = '(' then
    begin
      Inc(Depth);
      if Depth = Level then
        Start := I + 1;
    end
    else if Text[I] = ')' then
    begin
      if (Depth = Level) and (Start > 0) then
      begin
        SetLength(Result, Length(Result) + 1);
        Result[High(Result)] := Copy(Text, Start, I - Start);
        Start := 0;
      end;
      Dec(Depth);
    end;
end;

function Count(const Text: string; C: Char): Integer;
var
  Each: Char;
begin
  Result := 0;
  for Each in Text do
    Inc(Result, Ord(Each = C));
end;

constructor TArray.Create(const AName: string; D1: Int64 = 1; D2: Int64 = 1; D3: Int64 = 1);
var
  I: Int64;
begin
  Name := AName;
  Declared[1] := D1; Declared[2] := D2; Declared[3] := D3;
  Size := Declared;
  SetLength(Cells, D1 * D2 * D3);
  for I := 0 to High(Cells) do
    Cells[I] := InitialValue;
end;

function TArray.Offset(X, Y, Z: Int64): Int64;
begin
  Result := (X - 1) + Size[1] * ((Y - 1) + Size[2] * (Z - 1));
end;

{ Sprawdza indeksy i w razie potrzeby powiększa tablicę; nowe elementy mają 0. }
function TArray.Place(X, Y, Z: Int64; const After: array of string): Int64;
var
  Old: array of Int64;
  OldSize: array[1..3] of Int64;
  I, J, K: Int64;
  Message: string;
begin
  X := Wrap(X);
  Y := Wrap(Y);
  Z := Wrap(Z);
  if (X >= 1) and (Y >= 1) and (Z >= 1) and (X <= Size[1]) and (Y <= Size[2]) and (Z <= Size[3]) then
    Exit(Offset(X, Y, Z));
  if DynamicArrays and (X >= 1) and (Y >= 1) and (Z >= 1) and (X <= MaxSize) and (Y <= MaxSize) and (Z <= MaxSize) then
  begin
    Old := Cells;
    OldSize := Size;
    if X > Size[1] then Size[1] := X;
    if Y > Size[2] then Size[2] := Y;
    if Z > Size[3] then Size[3] := Z;
    Cells := nil;
    SetLength(Cells, Size[1] * Size[2] * Size[3]);
    for K := 1 to OldSize[3] do
      for J := 1 to OldSize[2] do
        for I := 1 to OldSize[1] do
          Cells[Offset(I, J, K)] := Old[(I - 1) + OldSize[1] * ((J - 1) + OldSize[2] * (K - 1))];
    Exit(Offset(X, Y, Z));
  end;
  WriteStr(Message, 'Odwołanie poza obszar tablicy.'#10'Rozmiar: [', Size[1], ',', Size[2], ',',
    Size[3], ']'#10'Wywołanie: ', Name, '[', X, ',', Y, ',', Z, ']');
  if DynamicArrays then
    WriteStr(Message, Message, #10'Maksymalny rozmiar dynamicznej tablicy: ', MaxSize);
  Fail(Message, After);
  Result := 0;
end;

function TArray.Peek(X, Y, Z: Int64): Int64;
begin
  Result := Cells[Offset(X, Y, Z)];
end;

function TArray.Get(X: Int64; Y: Int64 = 1; Z: Int64 = 1): Int64;
begin
  Result := Get(X, Y, Z, [Syntax]);
end;

{ Place may move the cells, so it runs before they are indexed. }
function TArray.Get(X, Y, Z: Int64; const After: array of string): Int64;
var
  At: Int64;
begin
  At := Place(X, Y, Z, After);
  Result := Cells[At];
end;

procedure TArray.Put(X, Y, Z, Value: Int64);
begin
  Store(X, Y, Z, Value, [Syntax]);
end;

procedure TArray.Store(X, Y, Z, Value: Int64; const After: array of string);
var
  At: Int64;
begin
  At := Place(X, Y, Z, After);
  Cells[At] := Value;
end;

function TArray.Item(X: Int64): Int64;
begin
  Result := Get(X);
end;

procedure TArray.SetItem(X, Value: Int64);
begin
  Put(X, 1, 1, Value);
end;

{ Wypełnia tablicę listą: (1,2), ((1,2),(3,4)) lub (((1,2),(3,4)),((5,6),(7,8))).
  Lista podana dla elementu (Element) albo dla czegoś, co nie jest zmienną (Nowhere), nie ma
  gdzie trafić: pierwsza liczba kończy program. }
procedure TArray.Fill(const Text: string; const After: array of string; Element: Boolean = False;
  Nowhere: Boolean = False);
var
  Layer, Row: string;
  Y, Z: Int64;

  procedure FillRow(const List: string; Y, Z: Int64);
  var
    Entries: string;
    X, Start, Comma: Integer;
    Value: Int64;
  begin
    Entries := Copy(List, 2, Length(List) - 2) + ',';
    X := 0;
    Start := 1;
    Comma := Pos(',', Entries);
    while Comma > 0 do
    begin
      if not ParseInteger(Copy(Entries, Start, Comma - Start), Value) or Nowhere then
        Fail(Syntax, After);
      if Element then
        Fail(BadIndex, [Syntax, After[0]]);
      Inc(X);
      Store(X, Y, Z, Value, [Syntax, After[0]]);
      Start := Comma + 1;
      Comma := Pos(',', Entries, Start);
    end;
  end;

begin
  if (Count(Text, '(') = 0) or (Count(Text, '(') <> Count(Text, ')')) then
    Fail('Nieprawidłowa ilość nawiasów.', After);
  if (Length(Text) > 2) and (Text[3] = '(') then
  begin
    Z := 0;
    for Layer in Groups(Text, 2) do
    begin
      Inc(Z);
      Y := 0;
      for Row in Groups('(' + Layer + ')', 2) do
      begin
        Inc(Y);
        FillRow('(' + Row + ')', Y, Z);
      end;
    end;
  end
  else if Text[2] = '(' then
  begin
    Y := 0;
    for Row in Groups(Text, 2) do
    begin
      Inc(Y);
      FillRow('(' + Row + ')', Y, 1);
    end;
  end
  else
    FillRow(Text, 1, 1);
end;

procedure TArray.Fill(const Text: string);
begin
  Fill(Text, [Syntax]);
end;

{ read: jeden wiersz wejścia bez odstępów; liczba albo lista w nawiasach. }
procedure ReadInto(const ALabel: string; AArray: TArray; const Index: array of Int64;
  Nowhere: Boolean = False);
const
  { Odpowiedzi zapisane Notatnikiem zaczynają się znacznikiem kolejności bajtów. }
  FirstLine: Boolean = True;
var
  Line: string;
  Value: Int64;
  At: array[0..2] of Int64;
  I: Integer;
begin
  At[0] := 1; At[1] := 1; At[2] := 1;
  for I := 0 to High(Index) do
    At[I] := Index[I];
  while not Eof(Input) do
  begin
    ReadLn(Line);
    if FirstLine and (Copy(Line, 1, 3) = #$EF#$BB#$BF) then
      Delete(Line, 1, 3);
    FirstLine := False;
    for I := Length(Line) downto 1 do
      if Line[I] in [' ', #9, #13] then
        Delete(Line, I, 1);
    if Pos('(', Line) > 0 then
    begin
      AArray.Fill(Line, ['Wprowadzona tablica jest błędna.'#10'Spróbuj dodać nawiasy na ' +
        'początku i końcu dla każdego wymiaru tablicy.'], Length(Index) > 0, Nowhere);
      Exit;
    end;
    if ParseInteger(Line, Value) then
    begin
      AArray.Store(At[0], At[1], At[2], Value, [IoStore]);
      Exit;
    end;
    WriteLn(StdErr, 'Wprowadzona wartość jest błędna.');
  end;
  Halt(3);
end;

{ read do elementu: sama liczba; indeks program liczy dopiero po niej. }
function ReadNumber(const ALabel: string; Nowhere: Boolean = False): Int64;
var
  Box: TArray;
begin
  Box := TArray.Create(ALabel);
  ReadInto(ALabel, Box, [1], Nowhere);
  Result := Box.Peek(1, 1, 1);
  Box.Free;
end;

{ Zwykłe zmienne, którym read podał listę: rosną jak tablice, a write pokazuje całą listę. }
var
  Grown: array of TArray;

function GrownNamed(const AName: string): TArray;
var
  Box: TArray;
begin
  for Box in Grown do
    if Box.Name = AName then
      Exit(Box);
  Result := nil;
end;

{ read do zwykłej zmiennej: liczba albo lista, która robi ze zmiennej tablicę. }
function ReadValue(const ALabel: string): Int64;
var
  Box: TArray;
begin
  Box := GrownNamed(LowerCase(ALabel));
  if Box = nil then
  begin
    Box := TArray.Create(LowerCase(ALabel));
    SetLength(Grown, Length(Grown) + 1);
    Grown[High(Grown)] := Box;
  end;
  ReadInto(ALabel, Box, []);
  Result := Box.Peek(1, 1, 1);
end;

procedure WriteText(const ALabel, Text: string);
begin
  WriteLn(ALabel, '=', Text);
end;

procedure WriteValue(const ALabel: string; Value: Int64);
var
  Box: TArray;
begin
  Box := GrownNamed(LowerCase(ALabel));
  if (Box = nil) or ((Box.Size[1] = 1) and (Box.Size[2] = 1) and (Box.Size[3] = 1)) then
    WriteText(ALabel, IntToStr(Value))
  else
  begin
    Box.Put(1, 1, 1, Value);
    WriteArray(ALabel, Box);
  end;
end;

procedure WriteElement(const ALabel: string; AArray: TArray; const Index: array of Int64);
var
  At: array[0..2] of Int64;
  I: Integer;
begin
  At[0] := 1; At[1] := 1; At[2] := 1;
  for I := 0 to High(Index) do
    At[I] := Index[I];
  WriteText(ALabel, IntToStr(AArray.Get(At[0], At[1], At[2], [IoRead])));
end;

{ write całej tablicy w postaci, którą read przyjmie z powrotem. }
procedure WriteArray(const ALabel: string; AArray: TArray);
var
  Text, Layer: string;
  X, Y, Z: Int64;

  function Row(Y, Z: Int64): string;
  var
    X: Int64;
  begin
    Result := '(';
    for X := 1 to AArray.Size[1] do
    begin
      if X > 1 then
        Result := Result + ',';
      Result := Result + IntToStr(AArray.Peek(X, Y, Z));
    end;
    Result := Result + ')';
  end;

begin
  if (AArray.Size[1] = 1) and (AArray.Size[2] = 1) and (AArray.Size[3] = 1) then
    Text := IntToStr(AArray.Peek(1, 1, 1))
  else if (AArray.Size[2] = 1) and (AArray.Size[3] = 1) then
    Text := Row(1, 1)
  else
  begin
    Text := '(';
    for Z := 1 to AArray.Size[3] do
    begin
      Layer := '';
      for Y := 1 to AArray.Size[2] do
      begin
        if Y > 1 then
          if AArray.Size[3] = 1 then
            Layer := Layer + ','#10' '
          else
            Layer := Layer + ',';
        Layer := Layer + Row(Y, Z);
      end;
      if Z > 1 then
        Text := Text + ',';
      if AArray.Size[3] = 1 then
        Text := Text + Layer
      else
        Text := Text + '(' + Layer + ')';
    end;
    Text := Text + ')';
  end;
  WriteText(ALabel, Text);
end;
)runtime";

constexpr std::array<std::string_view, 93> Reserved = {
    "and",
    "array",
    "as",
    "asm",
    "begin",
    "break",
    "case",
    "class",
    "const",
    "constructor",
    "continue",
    "destructor",
    "div",
    "do",
    "downto",
    "else",
    "end",
    "except",
    "exit",
    "exports",
    "false",
    "file",
    "finalization",
    "finally",
    "for",
    "function",
    "goto",
    "if",
    "implementation",
    "in",
    "inherited",
    "initialization",
    "inline",
    "interface",
    "is",
    "label",
    "library",
    "mod",
    "nil",
    "not",
    "object",
    "of",
    "on",
    "operator",
    "or",
    "out",
    "packed",
    "procedure",
    "program",
    "property",
    "raise",
    "record",
    "repeat",
    "resourcestring",
    "set",
    "shl",
    "shr",
    "string",
    "then",
    "threadvar",
    "to",
    "true",
    "try",
    "type",
    "unit",
    "until",
    "uses",
    "var",
    "while",
    "with",
    "xor",
    "self",
    "result",
    "schemat",
    "algorytm",
    "stan",
    "sysutils",
    "wrap",
    "fail",
    "divide",
    "groups",
    "count",
    "syntax",
    "maxsize",
    "int64",
    "integer",
    "inttostr",
    "system",
    "objpas",
    "specialize",
    "generic",
    "bitpacked",
    "otherwise",
};

constexpr std::array<std::string_view, 18> RuntimeNames = {
    "parseinteger", "tarray",    "readinto", "readvalue",  "writevalue",    "writearray",
    "writeelement", "writetext", "grown",    "grownnamed", "dynamicarrays", "badindex",
    "badread",      "badwrite",  "ioread",   "iostore",    "readnumber",    "wczytana",
};

std::string Replaced(std::string text, std::string_view key, std::string_view value) {
    const size_t at = text.find(key);
    return at == std::string::npos ? text : text.replace(at, key.size(), value);
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) {
        text += (text.empty() ? "" : ", ") + item;
    }
    return text;
}

class PascalWriter final : public CodeWriter {
    int IndentWidth() const override { return 2; }
    std::string_view CommentMark() const override { return "//"; }
    std::string_view TrueText() const override { return "True"; }
    bool IsReserved(std::string_view name) const override {
        return std::find(Reserved.begin(), Reserved.end(), name) != Reserved.end() ||
               std::find(RuntimeNames.begin(), RuntimeNames.end(), name) != RuntimeNames.end() ||
               name == "initialvalue";
    }
    std::string Routine(std::string_view name) const override { return PascalCased(name); }
    std::string Quoted(std::string_view utf8) const override {
        std::string text = "'";
        for (const char c : utf8) {
            if (IsControl(c)) {
                text += "'#" + std::to_string(static_cast<int>(c)) + "'";
            } else {
                text += c == '\'' ? std::string("''") : std::string(1, c);
            }
        }
        return text + "'";
    }
    std::string Statement(std::string_view text) const override { return std::string(text) + ";"; }
    std::string Assign(std::string_view target, std::string_view value) const override {
        return std::string(target) + " := " + std::string(value) + ";";
    }
    std::string IndexArguments(const std::vector<std::string>& indices) const override {
        return ", [" + Joined(indices) + "]";
    }
    // One index reads like an array, t[i]; more go through Get and Put.
    std::string Element(const std::string& name,
                        const std::vector<std::string>& indices) const override {
        return indices.size() == 1 ? name + "[" + indices.front() + "]"
                                   : name + ".Get(" + Joined(indices) + ")";
    }
    std::string StoreElement(const std::string& name, const std::vector<std::string>& indices,
                             std::string_view value) const override {
        if (indices.size() == 1) {
            return Assign(Element(name, indices), value);
        }
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Put(" + Joined(place) + ", " + std::string(value) + ");";
    }
    std::string ElementAfter(const std::string& name, const std::vector<std::string>& indices,
                             const std::string& after) const override {
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Get(" + Joined(place) + ", [" + after + "])";
    }
    std::string Constant(std::string_view name) const override { return PascalCased(name); }
    std::string MessageList(const std::vector<std::string>& constants) const override {
        return "[" + Joined(constants) + "]";
    }
    std::string StoreAfter(const std::string& name, const std::vector<std::string>& indices,
                           std::string_view value, const std::string& after) const override {
        std::vector<std::string> place = indices;
        place.resize(3, "1");
        return name + ".Store(" + Joined(place) + ", " + std::string(value) + ", [" + after + "]);";
    }
    std::string NumberText(const std::string& value) const override {
        return "IntToStr(" + value + ")";
    }
    // A property read is no statement: an element is checked through Get.
    std::string CheckStatement(const Expr& expr) const override {
        if (expr.Type != Expr::Kind::Element) {
            return CodeWriter::CheckStatement(expr);
        }
        const std::vector<std::string> indices = Indices(expr.Operands, Place::ReadIndex);
        const std::string after = TrailingConstant();
        return (after == Constant("SYNTAX") ? Name(expr.Name) + ".Get(" + Joined(indices) + ")"
                                            : ElementAfter(Name(expr.Name), indices, after)) +
               ";";
    }
    std::string ComparisonText(Comparison op) const override {
        constexpr std::string_view texts[] = {"=", "<>", "<", ">", "<=", ">="};
        return std::string(texts[static_cast<int>(op)]);
    }

    // The program is a procedure of its own, as Pascal wants the main block last.
    void Prologue() override {
        TitleComment("Pascal (Free Pascal)");
        Raw(Replaced(std::string(Declarations), "@INITIAL@",
                     std::to_string(Options().InitialValue)));
        std::vector<std::string> scalars;
        std::vector<std::string> arrays;
        for (const Variable& variable : Variables()) {
            (variable.IsArray ? arrays : scalars).push_back(Name(variable.Name));
        }
        Line("");
        Line("procedure Algorytm;");
        if (!scalars.empty() || !arrays.empty() || UsesStates() || ReadsBeforeIndexing()) {
            Line("var");
            Indent();
            if (!scalars.empty()) {
                Line(Joined(scalars) + ": Int64;");
            }
            if (!arrays.empty()) {
                Line(Joined(arrays) + ": TArray;");
            }
            if (UsesStates()) {
                Line("stan: Integer;");
            }
            if (ReadsBeforeIndexing()) {
                Line("wczytana: Int64;");
            }
            Dedent();
        }
        Line("begin");
        Indent();
        for (const Variable& variable : Variables()) {
            if (variable.IsArray) {
                Line(Name(variable.Name) + " := TArray.Create('" + variable.Name + "', " +
                     std::to_string(variable.Sizes[0]) + ", " + std::to_string(variable.Sizes[1]) +
                     ", " + std::to_string(variable.Sizes[2]) + ");");
            } else {
                Line(Assign(Name(variable.Name), "InitialValue"));
            }
        }
    }
    void Epilogue() override {
        Dedent();
        Line("end;");
        Line("");
        Raw(Replaced(std::string(Runtime), "@DYNAMIC@",
                     Options().DynamicArrays ? "True" : "False"));
        Line("");
        Line("begin");
        Indent();
        Line("Algorytm;");
        Dedent();
        Line("end.");
    }
    void Stop() override { Line("Exit;"); }
    void OpenIf(const std::string& test) override {
        Line("if " + test + " then");
        Line("begin");
    }
    void OpenElse() override {
        Line("end");
        Line("else");
        Line("begin");
    }
    void CloseIf() override { Line("end;"); }
    void OpenWhile(const std::string& test) override {
        Line("while " + test + " do");
        Line("begin");
    }
    void CloseWhile() override { Line("end;"); }
    void OpenDoWhile() override { Line("repeat"); }
    void CloseDoWhile(const std::string& exitTest, const std::string&) override {
        Line("until " + exitTest + ";");
    }
    void BreakIf(const std::string& test) override {
        Line("if " + test + " then");
        Indent();
        Line("Break;");
        Dedent();
    }
    void OpenStates(int32_t entry) override {
        Line("stan := " + std::to_string(entry) + ";");
        Line("while stan <> 0 do");
        Indent();
        Line("case stan of");
        Indent();
    }
    void OpenState(int32_t block, bool) override {
        Line(std::to_string(block) + ":");
        Line("begin");
    }
    void CloseState() override { Line("end;"); }
    void CloseStates() override {
        Dedent();
        Line("end;");
        Dedent();
    }
};

} // namespace

std::unique_ptr<CodeWriter> MakePascalWriter() {
    return std::make_unique<PascalWriter>();
}
