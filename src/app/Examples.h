#pragma once

#include "core/Flowchart.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The example flowcharts and exercises that come with the program, built into it.
namespace Examples {

// The examples of the start page: their resource names, in a fixed order.
QStringList Names();
std::optional<Flowchart> Load(const QString& name);
// What the example does, from its first comment, or its file name when it has none.
QString Title(const QString& name);

// Material of one topic of a course, in the order it is taught.
struct Topic {
    QString Title;     // "Pętle"
    QStringList Names; // resource names, by file name
};

// The examples of each topic.
std::vector<Topic> Topics();

// The exercises of each topic (NAME.zadanie.toml; a starter lies beside its exercise).
std::vector<Topic> ExerciseTopics();
// An exercise's title, or its file name when it has none.
QString ExerciseTitle(const QString& name);

} // namespace Examples
