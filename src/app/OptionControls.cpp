/*
 * Links the option commands of the menus and toolbar to UserOptions in both directions. A toggle
 * of a followed action writes its bool into the chosen options through Change. Every change of the
 * options, whoever made it, comes back through the Listen callback to Show. Show sets each check
 * from the new values and regenerates the code or redraws only for fields that differ from before.
 */
#include "app/OptionControls.h"

#include "app/CommandTable.h"
#include "app/WindowActions.h"
#include "core/UserOptions.h"
#include "windows/Trun.h"

OptionControls::OptionControls(const Parts& parts) : QObject(&parts.Window.Widget()), Ui(parts) {
    UserOptions& chosen = Ui.Chosen;
    // option is a pointer to a bool member of Options; for example, unchecking ShowNodes runs
    // Change with o.ShowNodes = false.
    const auto follow = [this, &chosen](Command id, bool Options::*option) {
        connect(Ui.Table.Item(id), &QAction::toggled, this,
                [&chosen, option](bool on) { chosen.Change([=](Options& o) { o.*option = on; }); });
    };
    follow(Command::ShowNodes, &Options::ShowNodes);
    follow(Command::StraightConnectors, &Options::StraightConnectors);
    follow(Command::ShowCounts, &Options::ShowCounts);
    follow(Command::OrthogonalLinks, &Options::OrthogonalLinks);
    follow(Command::ShowBlockNumbers, &Options::ShowBlockNumbers);
    follow(Command::WriteWithoutStopping, &Options::WriteWithoutStopping);
    follow(Command::Projector, &Options::Projector);
    // Show receives both the new and the previous options, so it can react only to what changed.
    chosen.Listen([this](const Options& now, const Options& before) { Show(now, before); });
}

void OptionControls::Show(const Options& now, const Options& before) {
    CommandTable& commands = Ui.Table;
    const struct {
        Command id;
        bool on;
    } checks[] = {
        {Command::ShowNodes, now.ShowNodes},
        {Command::StraightConnectors, now.StraightConnectors},
        {Command::DynamicArrays, now.DynamicArrays},
        {Command::HighlightBlocks, now.HighlightBlocks},
        {Command::ShowCounts, now.ShowCounts},
        {Command::OrthogonalLinks, now.OrthogonalLinks},
        {Command::ShowBlockNumbers, now.ShowBlockNumbers},
        {Command::WriteWithoutStopping, now.WriteWithoutStopping},
        {Command::Projector, now.Projector},
    };
    for (const auto& check : checks) {
        // setChecked emits toggled only when the state actually changes, so setting an action to
        // the value it already has does not write the option back.
        commands.Item(check.id)->setChecked(check.on);
    }
    Ui.Run.SetHighlight(now.HighlightBlocks);
    if (now.InitialValue != before.InitialValue) {
        // Rebuilt only when the value changed; going from 0 to 5 gives "Wartość początkowa: 5".
        commands.Item(Command::InitialValue)
            ->setText(QStringLiteral("Wartość początkowa: ") + QString::number(now.InitialValue));
    }
    // The code declares its variables with the initial value and sizes its arrays by the rule.
    if (now.InitialValue != before.InitialValue || now.DynamicArrays != before.DynamicArrays) {
        Ui.CodeFollows();
    }
    if (now.HighlightBlocks != before.HighlightBlocks) {
        // A change of highlighting takes the rmRefresh redraw. Because of the else-if, there is at
        // most one redraw per change, and fields not named here cause none.
        Ui.Window.Redraw(rmRefresh);
    } else if (now.ShowNodes != before.ShowNodes ||
               now.StraightConnectors != before.StraightConnectors ||
               now.ShowCounts != before.ShowCounts ||
               now.OrthogonalLinks != before.OrthogonalLinks ||
               now.ShowBlockNumbers != before.ShowBlockNumbers) {
        Ui.Window.Redraw(rmNormal);
    }
}
