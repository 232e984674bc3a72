/*
 * Shows an exercise's statement and tests together with the results of checking the flowchart
 * against them, and asks for checks and stepped runs through signals. ShowExercise copies the
 * exercise and makes one empty result slot and one list row per test. CheckStarted clears the
 * slots, TestChecked fills them in order using the progress bar's value as the next index, and
 * CheckEnded or ShowResults copies a finished check over them. ShowTestRow redraws one row from
 * its slot, ShowSelectedTest fills the detail area for the current row, and UpdateButtons works
 * out the buttons from Shown, Ready, Checking and the current row.
 */
#include "windows/ExerciseWindow.h"

#include "exercise/OutputComparison.h"
#include "exercise/ResultTexts.h"
#include "windows/OutputDiffView.h"
#include "windows/Utf8Text.h"
#include "windows/WindowColours.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// A dot marks a test not yet checked, and a tick or a cross marks one that passed or failed.
QString ResultMark(const std::optional<TestResult>& result) {
    if (!result) {
        return QStringLiteral("·");
    }
    return result->Passed ? QStringLiteral("✓") : QStringLiteral("✗");
}

// A cancelled check counts only the tests it reached, results.Tests.size(). A full check counts
// against testCount, the number of tests in the exercise.
QString SummaryText(const CheckResult& results, size_t testCount) {
    const QString points = FromUtf8(PointsText(results.Points(), results.MaxPoints()));
    if (results.Cancelled) {
        return QStringLiteral("Sprawdzanie przerwane: zaliczone %1 z %2 sprawdzonych testów.")
            .arg(results.PassedCount())
            .arg(results.Tests.size());
    }
    const QString verdict =
        results.AllPassed() ? QStringLiteral("Wszystkie testy zaliczone. ") : QString();
    return verdict + QStringLiteral("Zaliczone testy: %1 z %2, punkty: %3.")
                         .arg(results.PassedCount())
                         .arg(testCount)
                         .arg(points);
}

// Where the run's output parts from the expected one, when that is why the test failed.
std::optional<OutputDiffView::Marks> DifferenceMarks(const TestResult& result, Comparison compare) {
    // Outputs that match under the exercise's comparison get no marks, and neither does a result
    // whose Reason is None, even when the outputs differ.
    const auto difference = CompareOutput(result.Expected, result.Actual, compare);
    if (!difference || result.Reason == FailReason::None) {
        return std::nullopt;
    }
    const DifferenceLines lines = LinesOfDifference(*difference, result.Expected, result.Actual);
    // The view takes the two line numbers as int.
    return OutputDiffView::Marks{static_cast<int>(lines.Expected), static_cast<int>(lines.Actual)};
}

} // namespace

ExerciseWindow::ExerciseWindow(QWidget* mainWindow)
    : SideWindow(mainWindow, QStringLiteral("ExerciseWindow"), QStringLiteral("Zadanie"),
                 {400, 600}, {300, 380}) {
    Title = new QLabel;
    Title->setObjectName(QStringLiteral("ExerciseTitle"));
    Title->setWordWrap(true);
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);

    Statement = new QPlainTextEdit;
    Statement->setObjectName(QStringLiteral("ExerciseStatement"));
    Statement->setAccessibleName(QStringLiteral("Treść zadania"));
    Statement->setReadOnly(true);
    Statement->setTabChangesFocus(true);

    Check = new QPushButton(QStringLiteral("Sprawdź"));
    Check->setObjectName(QStringLiteral("CheckButton"));
    Check->setToolTip(QStringLiteral("Uruchamia wszystkie testy zadania na bieżącym schemacie"));
    Cancel = new QPushButton(QStringLiteral("Przerwij"));
    Cancel->setObjectName(QStringLiteral("CancelCheckButton"));
    Cancel->hide();
    Progress = new QProgressBar;
    Progress->setObjectName(QStringLiteral("CheckProgress"));
    Progress->setAccessibleName(QStringLiteral("Postęp sprawdzania"));
    Progress->setFormat(QStringLiteral("test %v z %m"));
    Progress->hide();
    connect(Check, &QPushButton::clicked, this, &ExerciseWindow::CheckRequested);
    connect(Cancel, &QPushButton::clicked, this, &ExerciseWindow::CancelRequested);

    SummaryLine = new QLabel;
    SummaryLine->setObjectName(QStringLiteral("CheckSummary"));
    SummaryLine->setWordWrap(true);

    TestList = new QListWidget;
    TestList->setObjectName(QStringLiteral("ExerciseTests"));
    TestList->setAccessibleName(QStringLiteral("Testy"));
    // Selecting another test redraws the detail area below the list.
    connect(TestList, &QListWidget::currentRowChanged, this, [this] { ShowSelectedTest(); });

    Reason = new QLabel;
    Reason->setObjectName(QStringLiteral("TestDetails"));
    Reason->setWordWrap(true);
    Reason->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Diff = new OutputDiffView;
    Step = new QPushButton(QStringLiteral("Uruchom ten test krokowo"));
    Step->setObjectName(QStringLiteral("StepTestButton"));
    Step->setToolTip(QStringLiteral("Uruchamia schemat krok po kroku; instrukcje read biorą dane "
                                    "tego testu"));
    connect(Step, &QPushButton::clicked, this,
            [this] { emit StepTestRequested(TestList->currentRow()); });

    auto* checkRow = new QHBoxLayout;
    checkRow->addWidget(Check);
    checkRow->addWidget(Progress, 1);
    checkRow->addWidget(Cancel);
    checkRow->addStretch();

    auto* top = new QWidget;
    auto* topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(0, 0, 0, 0);
    topLayout->addWidget(Title);
    topLayout->addWidget(Statement);
    topLayout->addLayout(checkRow);
    topLayout->addWidget(SummaryLine);
    topLayout->addWidget(TestList, 1);

    auto* bottom = new QWidget;
    auto* bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(0, 0, 0, 0);
    bottomLayout->addWidget(Reason);
    bottomLayout->addWidget(Diff, 1);
    bottomLayout->addWidget(Step, 0, Qt::AlignLeft);

    auto* split = new QSplitter(Qt::Vertical);
    split->addWidget(top);
    split->addWidget(bottom);
    // With collapsing off, neither half of the splitter can be dragged down to nothing.
    split->setChildrenCollapsible(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(split);
    // Starts in the no-exercise state, so every label and button is set before any exercise is
    // opened.
    ShowExercise(nullptr);
}

void ExerciseWindow::ShowExercise(const Exercise* exercise) {
    Shown.reset();
    if (exercise) {
        // The window keeps its own copy, so it does not depend on the caller's exercise staying
        // alive.
        Shown = *exercise;
    }
    // Creates one empty slot per test; from here on, list rows and result slots share the same
    // indices.
    Results.assign(Shown ? Shown->Tests.size() : 0, std::nullopt);
    Title->setText(Shown ? FromUtf8(Shown->Title)
                         : QStringLiteral("Nie otwarto zadania. Wybierz „Plik” → „Otwórz "
                                          "zadanie...”."));
    Statement->setPlainText(Shown ? FromUtf8(Shown->Statement) : QString());
    Statement->setVisible(Shown.has_value());
    // As high as a short statement, scrolled when long: the tests and their outputs want room.
    constexpr int MostLines = 9;
    const int lines = std::min(Statement->document()->lineCount(), MostLines);
    // The height is one line more than the text, plus the frame on both sides. A three-line
    // statement gets four line spacings; a statement of nine or more lines gets ten and scrolls.
    Statement->setFixedHeight(Statement->fontMetrics().lineSpacing() * (lines + 1) +
                              2 * Statement->frameWidth());
    SummaryLine->clear();
    TestList->clear();
    for (size_t i = 0; i < Results.size(); ++i) {
        TestList->addItem(QString());
        ShowTestRow(static_cast<int>(i));
    }
    if (!Results.empty()) {
        // Selecting the first test shows it in the details at once. With no tests the current row
        // stays -1, and ShowSelectedTest clears the details.
        TestList->setCurrentRow(0);
    }
    ShowSelectedTest();
    UpdateButtons();
}

void ExerciseWindow::ShowResults(const CheckResult& results) {
    // Copies only as many results as both lists hold, so a check that was cut short leaves the
    // later tests unchecked.
    for (size_t i = 0; i < results.Tests.size() && i < Results.size(); ++i) {
        Results[i] = results.Tests[i];
        ShowTestRow(static_cast<int>(i));
    }
    SummaryLine->setText(SummaryText(results, Results.size()));
    ShowSelectedTest();
}

void ExerciseWindow::CheckStarted() {
    Checking = true;
    // Clears the previous check's results, so stale marks are not shown while the new check runs.
    Results.assign(Results.size(), std::nullopt);
    for (int i = 0; i < TestList->count(); ++i) {
        ShowTestRow(i);
    }
    // The bar's maximum is the test count, and its value also serves as the index of the next slot
    // that TestChecked fills.
    Progress->setRange(0, static_cast<int>(Results.size()));
    Progress->setValue(0);
    SummaryLine->setText(QStringLiteral("Sprawdzanie..."));
    ShowSelectedTest();
    UpdateButtons();
}

void ExerciseWindow::TestChecked(const TestResult& result) {
    // Results arrive in test order, so the progress value is the slot this one belongs to; after
    // two results the value is 2 and this fills the third slot. A result beyond the last test is
    // dropped.
    const int done = Progress->value();
    if (done < static_cast<int>(Results.size())) {
        Results[static_cast<size_t>(done)] = result;
        ShowTestRow(done);
        Progress->setValue(done + 1);
        // The details are redrawn only when the test just checked is the one on display.
        if (done == TestList->currentRow()) {
            ShowSelectedTest();
        }
    }
}

void ExerciseWindow::CheckEnded(const CheckResult& results) {
    Checking = false;
    // ShowResults overwrites the slots with the final results, which also covers any slot that
    // TestChecked did not fill.
    ShowResults(results);
    UpdateButtons();
    // The first failed test is what the student wants to see.
    for (size_t i = 0; i < results.Tests.size(); ++i) {
        if (!results.Tests[i].Passed) {
            TestList->setCurrentRow(static_cast<int>(i));
            break;
        }
    }
}

void ExerciseWindow::SetFlowchartReady(bool ready) {
    Ready = ready;
    UpdateButtons();
}

void ExerciseWindow::ShowTestRow(int index) {
    // Needs an exercise on display and an index within its tests, because Shown and both vectors
    // are read without checks.
    const ExerciseTest& test = Shown->Tests[static_cast<size_t>(index)];
    const std::optional<TestResult>& result = Results[static_cast<size_t>(index)];
    QString text = ResultMark(result) + ' ' + FromUtf8(test.Name);
    if (test.Hidden) {
        text += QStringLiteral(" (ukryty)");
    }
    if (result) {
        text += QStringLiteral(" — %1 pkt")
                    .arg(FromUtf8(PointsText(result->Points, result->MaxPoints)));
    }
    QListWidgetItem* row = TestList->item(index);
    row->setText(text);
    // Failed tests are drawn in the warning colour; unchecked and passed tests use the palette's
    // normal text colour.
    row->setForeground(result && !result->Passed ? WindowColours::Warning(palette())
                                                 : palette().text().color());
}

void ExerciseWindow::ShowSelectedTest() {
    const int index = TestList->currentRow();
    const bool any = Shown && index >= 0 && index < static_cast<int>(Results.size());
    // A hidden test shows only its status line; its outputs and its step button stay hidden.
    const bool visibleTest = any && !Shown->Tests[static_cast<size_t>(index)].Hidden;
    Diff->setVisible(visibleTest);
    Step->setVisible(visibleTest);
    UpdateButtons();
    if (!any) {
        Reason->clear();
        Diff->Clear();
        return;
    }
    const ExerciseTest& test = Shown->Tests[static_cast<size_t>(index)];
    const std::optional<TestResult>& result = Results[static_cast<size_t>(index)];
    QString details;
    if (!result) {
        details = test.Hidden ? QStringLiteral("Test ukryty: jego dane i oczekiwany wynik nie są "
                                               "pokazywane.")
                              : QStringLiteral("Jeszcze nie sprawdzono.");
    } else if (result->Passed) {
        details = QStringLiteral("✓ Test zaliczony.");
    } else {
        details = QStringLiteral("✗ ") + FromUtf8(FailureText(*result));
        if (!result->Hint.empty()) {
            details += QStringLiteral("\nWskazówka: ") + FromUtf8(result->Hint);
        }
    }
    Reason->setText(details);
    if (test.Hidden) {
        Diff->Clear();
        return;
    }
    // Before a check there is no actual output, so the view shows only the input and the expected
    // output, without marks.
    Diff->Show(FromUtf8(test.Input), FromUtf8(test.Output),
               result ? std::optional<QString>(FromUtf8(result->Actual)) : std::nullopt,
               result ? DifferenceMarks(*result, Shown->Compare) : std::nullopt);
}

void ExerciseWindow::UpdateButtons() {
    const bool exercise = Shown && !Shown->Tests.empty();
    // Checking needs an exercise with at least one test, a ready flowchart and no check already
    // running.
    Check->setEnabled(exercise && Ready && !Checking);
    Cancel->setVisible(Checking);
    Progress->setVisible(Checking);
    const int index = TestList->currentRow();
    // The index test comes before the lookup, so a current row of -1 never reaches Tests.
    Step->setEnabled(exercise && Ready && !Checking && index >= 0 &&
                     !Shown->Tests[static_cast<size_t>(index)].Hidden);
}
