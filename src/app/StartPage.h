#pragma once

#include <QWidget>
#include <string>
#include <vector>

class QVBoxLayout;

// What the drawing area shows while no document is open: a new flowchart, a file, one of the
// recent files or an example, each one click away.
class StartPage : public QWidget {
    Q_OBJECT
public:
    explicit StartPage(QWidget* parent);

    // The recent files, newest first; those gone since cannot be chosen.
    void ShowRecent(const std::vector<std::string>& paths);

signals:
    void NewChosen();
    void OpenChosen();
    void RecentChosen(const std::string& path);
    void ExampleChosen(const QString& name);

private:
    QVBoxLayout* Recent;
};
