/*
 * Checks the report writers. WriteReport renders the text, JSON, JUnit, TAP and VPL formats, and
 * the grade writers produce CSV and an aligned table. Passed and Failed build single TestResults,
 * and Mixed combines a pass with a visible failure and a hidden failure. The visible failure's
 * texts need escaping in every format. The hidden failure's output, hint and the number in its
 * message must never appear. The VPL grade is checked by parameterised cases that scale points to
 * a maximum grade.
 */
#include "exercise/CheckReport.h"

#include "exercise/GradeReport.h"

#include <gtest/gtest.h>
#include <sstream>

namespace {

// A passing result worth 1 of 1 point, whose expected and actual outputs are equal.
TestResult Passed(std::string name) {
    TestResult test;
    test.Name = std::move(name);
    test.Passed = true;
    test.Points = test.MaxPoints = 1;
    test.Steps = 4;
    test.Expected = test.Actual = "s=1\n";
    return test;
}

// Expected is the output plus "?", so the two always differ. Points stay at zero out of 1.
TestResult Failed(std::string name, FailReason reason, std::string message, std::string hint,
                  std::string output) {
    TestResult test;
    test.Name = std::move(name);
    test.MaxPoints = 1;
    test.Reason = reason;
    test.Message = std::move(message);
    test.Hint = std::move(hint);
    test.Expected = output + "?";
    test.Actual = std::move(output);
    return test;
}

// A visible failure whose texts hold every character a format must escape, and a hidden one
// whose output must not be given away.
CheckResult Mixed() {
    TestResult visible =
        Failed("a <\"b\"> & 'c' #1", FailReason::Output, "zły wynik: wiersz 1: oczekiwano „x”",
               "Sprawdź \"x\".", "x=\x01\t\"2\"\\\n");
    // Worth 2, which makes the Mixed total 1 + 2 + 1 = 4 points.
    visible.MaxPoints = 2;
    TestResult hidden =
        Failed("ukryty", FailReason::Steps, "przekroczono limit 7 wykonanych instrukcji",
               "TAJNA WSKAZÓWKA", "TAJNY WYNIK");
    hidden.Hidden = true;
    return {{Passed("pierwszy"), visible, hidden}, false};
}

// Every report uses task "Suma" and file "jan.alg", with a maximum grade of 10 unless one is
// given.
std::string Report(ReportFormat format, const CheckResult& result, double maxGrade = 10) {
    std::ostringstream out;
    WriteReport(out, format, {"Suma", "jan.alg", maxGrade}, result);
    return out.str();
}

// Each piece must appear somewhere in the report, and the whole report is printed when one does
// not.
void ExpectHolds(const std::string& report, std::initializer_list<std::string_view> pieces) {
    for (const std::string_view piece : pieces) {
        EXPECT_NE(report.find(piece), std::string::npos) << piece << "\nin:\n" << report;
    }
}

// The hidden test's name must still appear, while its output, its hint and the "7" in its message
// are left out.
TEST(CheckReport, NoFormatGivesAHiddenTestAway) {
    for (const ReportFormat format : {ReportFormat::Text, ReportFormat::Json, ReportFormat::Junit,
                                      ReportFormat::Tap, ReportFormat::Vpl}) {
        const std::string report = Report(format, Mixed());
        for (const char* secret : {"TAJNY WYNIK", "TAJNA WSKAZÓWKA", "limit 7"}) {
            EXPECT_EQ(report.find(secret), std::string::npos) << report;
        }
        EXPECT_NE(report.find("ukryty"), std::string::npos) << report;
    }
}

// The hint is indented under its failure. The hidden message loses its number. The total counts
// passed tests, 1 of 3, and points, 1 of 4.
TEST(CheckReport, TextHasALineATestTheHintsAndTheTotal) {
    EXPECT_EQ(Report(ReportFormat::Text, Mixed()),
              "Zadanie: Suma\n"
              "Schemat: jan.alg\n"
              "✓ pierwszy (1/1 pkt)\n"
              "✗ a <\"b\"> & 'c' #1 (0/2 pkt): zły wynik: wiersz 1: oczekiwano „x”\n"
              "  Wskazówka: Sprawdź \"x\".\n"
              "✗ ukryty (0/1 pkt): przekroczono limit wykonanych instrukcji\n"
              "Razem: zaliczone testy 1 z 3, punkty 1/4\n");
}

TEST(CheckReport, JsonEscapesStringsAndLeavesOutTheOutputOfHiddenTests) {
    ExpectHolds(Report(ReportFormat::Json, Mixed()),
                {"\"passed\": 1,\n  \"total\": 3,\n  \"points\": 1,\n  \"max_points\": 4",
                 "\"name\": \"a <\\\"b\\\"> & 'c' #1\"",
                 "\"actual\": \"x=\\u0001\\t\\\"2\\\"\\\\\\n\"", "\"reason\": null",
                 "\"reason\": \"steps\", \"steps\": 0, \"message\": \"przekroczono limit "
                 "wykonanych instrukcji\"}"});
}

// All five XML special characters become entities. The hidden failure carries its reason as the
// failure type.
TEST(CheckReport, JunitEscapesAttributesAndCountsTheFailures) {
    ExpectHolds(Report(ReportFormat::Junit, Mixed()),
                {"<testsuite name=\"Suma\" tests=\"3\" failures=\"2\"",
                 "name=\"a &lt;&quot;b&quot;&gt; &amp; &apos;c&apos; #1\"",
                 // XML 1.0 cannot hold a control character even as a reference.
                 "x=?\t&quot;2&quot;\\",
                 "<failure type=\"steps\" message=\"przekroczono limit wykonanych "
                 "instrukcji\"></failure>"});
}

// The "#" in the name is escaped because it would start a TAP directive. The hidden test's YAML
// block holds only its message and reason.
TEST(CheckReport, TapNumbersTheTestsAndEscapesTheirDirectiveSign) {
    const std::string tap = Report(ReportFormat::Tap, Mixed());
    EXPECT_EQ(tap.substr(0, tap.find("  ---")), "TAP version 13\n1..3\nok 1 - pierwszy\n"
                                                "not ok 2 - a <\"b\"> & 'c' \\#1\n");
    ExpectHolds(tap, {"not ok 3 - ukryty\n  ---\n  message: przekroczono limit wykonanych "
                      "instrukcji\n  reason: steps\n  ...\n"});
}

struct Worth {
    double Points;
    bool Passed;
};

struct GradeCase {
    std::vector<Worth> Tests;
    double MaxGrade;
    const char* Grade;
};

class VplGrade : public ::testing::TestWithParam<GradeCase> {};

// Grade = earned points / maximum points × MaxGrade. So 3/4 × 10 = 7.5, 1/3 × 100 prints as 33.33,
// and 2/2 × 5 prints as "5".
TEST_P(VplGrade, ScalesThePointsToTheGrade) {
    CheckResult result;
    for (const Worth& worth : GetParam().Tests) {
        TestResult test = Passed("t");
        test.MaxPoints = worth.Points;
        test.Passed = worth.Passed;
        test.Points = worth.Passed ? worth.Points : 0;
        result.Tests.push_back(test);
    }
    const std::string vpl = Report(ReportFormat::Vpl, result, GetParam().MaxGrade);
    // rfind takes the last Grade line, which closes the report.
    EXPECT_EQ(vpl.substr(vpl.rfind("Grade")), std::string("Grade :=>> ") + GetParam().Grade + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, VplGrade,
                         ::testing::Values(GradeCase{{{1, true}, {2, true}, {1, false}}, 10, "7.5"},
                                           GradeCase{{{1, true}, {2, false}}, 100, "33.33"},
                                           GradeCase{{{1, true}, {1, true}}, 5, "5"},
                                           GradeCase{{{1, false}}, 10, "0"},
                                           // Tests worth nothing grade all or nothing.
                                           GradeCase{{{0, true}, {0, true}}, 10, "10"},
                                           GradeCase{{{0, true}, {0, false}}, 10, "0"}));

// Each test becomes a Comment line, with the hint added after ". ". The grade is 1/4 × 10 = 2.5.
TEST(CheckReport, VplHasACommentLineATest) {
    EXPECT_EQ(Report(ReportFormat::Vpl, Mixed()),
              "Comment :=>>✓ pierwszy (1/1 pkt)\n"
              "Comment :=>>✗ a <\"b\"> & 'c' #1 (0/2 pkt): zły wynik: wiersz 1: oczekiwano „x”. "
              "Wskazówka: Sprawdź \"x\".\n"
              "Comment :=>>✗ ukryty (0/1 pkt): przekroczono limit wykonanych instrukcji\n"
              "Grade :=>> 2.5\n");
}

// The third row is marked false and is reported as a broken file.
std::vector<GradeRow> Rows() {
    GradeRow passed{"ala.alg", true, 3, 3, 3, 3};
    GradeRow failed{"źle, \"na pewno\".alg", true, 1, 3, 1, 3};
    GradeRow broken{"zepsuty.alg", false, 0, 3, 0, 3};
    return {passed, failed, broken};
}

// Lines end in CRLF. The one name holding a comma and quotes is wrapped in quotes, with its inner
// quotes doubled. The percent is 1/3 → 33.33 and 3/3 → 100.
TEST(GradeReport, CsvQuotesTheCellsThatNeedIt) {
    std::ostringstream csv;
    WriteGradeCsv(csv, Rows());
    EXPECT_EQ(csv.str(), "plik,zaliczone,testy,punkty,maks,procent,status\r\n"
                         "ala.alg,3,3,3,3,100,zaliczone\r\n"
                         "\"źle, \"\"na pewno\"\".alg\",1,3,1,3,33.33,niezaliczone\r\n"
                         "zepsuty.alg,0,3,0,3,0,błędny plik\r\n");
}

// Widths count characters, not bytes, so the name with the two-byte "ź" still lines up. The file
// column is 21 wide: the 19-character longest name plus two spaces.
TEST(GradeReport, TheTableAlignsColumnsByCharacters) {
    std::ostringstream table;
    WriteGradeTable(table, Rows());
    EXPECT_EQ(table.str(),
              "plik                 zaliczone  testy  punkty  maks  procent  status\n"
              "ala.alg              3          3      3       3     100      zaliczone\n"
              "źle, \"na pewno\".alg  1          3      1       3     33.33    niezaliczone\n"
              "zepsuty.alg          0          3      0       3     0        błędny plik\n");
}

} // namespace
