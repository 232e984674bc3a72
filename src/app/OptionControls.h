#pragma once

#include "core/Options.h"

#include <QObject>
#include <functional>

class CommandTable;
class Trun;
class UserOptions;
class WindowActions;

// The toolbar's and the menus' controls of the options: each shows its option's value, however
// it was changed, and the drawing, the analysis window and the code window follow.
class OptionControls : public QObject {
    Q_OBJECT
public:
    struct Parts {
        UserOptions& Chosen;
        CommandTable& Table;
        Trun& Run;
        WindowActions& Window;
        // The code window shows the code of the flowchart with the options as they are now.
        std::function<void()> CodeFollows;
    };
    explicit OptionControls(const Parts& parts);

private:
    void Show(const Options& now, const Options& before);

    Parts Ui;
};
