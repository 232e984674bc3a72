/*
 * Checks the pure text builders behind the run's status line: the Polish noun form that follows a
 * count, numbers with their thousands grouped, the end-of-run text, the stepped-back text that
 * reports how far a trimmed history still reaches, and the breakpoint texts. Each test compares
 * fixed inputs with exact expected strings.
 */
#include "interp/RunStatusTexts.h"

#include <gtest/gtest.h>

namespace {

// The table pins down the rule. Exactly 1 takes the first form. A count ending in 2 to 4 takes the
// second form, except one ending in 12 to 14. Every other count takes the third form. So 22 and
// 1004 give "kroki", while 12, 21 and 101 give "kroków".
TEST(RunStatusTexts, TheNounTakesTheFormPolishPutsAfterTheNumber) {
    const struct {
        int64_t Count;
        std::string_view Noun;
    } cases[] = {
        {0, "kroków"},   {1, "krok"},     {2, "kroki"},   {4, "kroki"},    {5, "kroków"},
        {11, "kroków"},  {12, "kroków"},  {14, "kroków"}, {21, "kroków"},  {22, "kroki"},
        {101, "kroków"}, {112, "kroków"}, {122, "kroki"}, {1004, "kroki"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CountedNoun(c.Count, "krok", "kroki", "kroków"), c.Noun) << c.Count;
    }
}

// Digits are grouped in threes from the right and separated by a space, e.g. 12345 gives "12 345".
// Numbers below 1000 are left as they are.
TEST(RunStatusTexts, LongNumbersHaveTheirThousandsSetApart) {
    EXPECT_EQ(GroupedNumber(0), "0");
    EXPECT_EQ(GroupedNumber(999), "999");
    EXPECT_EQ(GroupedNumber(1000), "1 000");
    EXPECT_EQ(GroupedNumber(12345), "12 345");
    EXPECT_EQ(GroupedNumber(1234567), "1 234 567");
}

// The first argument decides whether the count is appended. When it is, the noun follows the same
// three-form rule and the number is grouped, as in 12000 giving "12 000 instrukcji".
TEST(RunStatusTexts, TheEndOfARunCountsItsInstructionsOnlyWhenAsked) {
    EXPECT_EQ(RunDoneText(false, 5), "Algorytm został wykonany.");
    EXPECT_EQ(RunDoneText(true, 1), "Algorytm został wykonany. Wykonano 1 instrukcję.");
    EXPECT_EQ(RunDoneText(true, 22), "Algorytm został wykonany. Wykonano 22 instrukcje.");
    EXPECT_EQ(RunDoneText(true, 12000), "Algorytm został wykonany. Wykonano 12 000 instrukcji.");
}

// Without trimming, the kept count is ignored. With trimming, 0 kept gives a text saying no
// further step back is possible. Any other count is grouped and given its noun form, e.g. 1234
// gives "1 234 kroki" because it ends in 4.
TEST(RunStatusTexts, GoingBackSaysHowFarBackTheTrimmedHistoryStillReaches) {
    const struct {
        bool Trimmed;
        size_t Kept;
        std::string_view Text;
    } cases[] = {
        {false, 0, "Cofnięto. Wykonano 7 instrukcji."},
        {false, 5, "Cofnięto. Wykonano 7 instrukcji."},
        {true, 0,
         "Cofnięto. Wykonano 7 instrukcji. Dalej nie można cofnąć: starsze kroki zostały "
         "zapomniane, aby zmieścić historię w pamięci."},
        {true, 1,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 1 krok; starsze zostały "
         "zapomniane."},
        {true, 2,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 2 kroki; starsze zostały "
         "zapomniane."},
        {true, 5,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 5 kroków; starsze zostały "
         "zapomniane."},
        {true, 12,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 12 kroków; starsze zostały "
         "zapomniane."},
        {true, 22,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 22 kroki; starsze zostały "
         "zapomniane."},
        {true, 1234,
         "Cofnięto. Wykonano 7 instrukcji. Można cofnąć jeszcze o 1 234 kroki; starsze zostały "
         "zapomniane."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SteppedBackText(7, c.Trimmed, c.Kept), c.Text) << c.Trimmed << " " << c.Kept;
    }
}

// The status bar holds one line, so the lines of the run's message are joined.
TEST(RunStatusTexts, ABreakpointConditionsErrorStandsOnOneLine) {
    // The \r separating the message's lines becomes a single space, and the block number is put in
    // front.
    EXPECT_EQ(BreakpointErrorText(3, "Błędne odwołanie do zmiennej. #2\rzz"),
              "Błąd w warunku punktu przerwania bloku 3: Błędne odwołanie do zmiennej. #2 zz");
    EXPECT_EQ(BreakpointStopText(12), "Zatrzymano przed blokiem 12 (punkt przerwania).");
}

} // namespace
