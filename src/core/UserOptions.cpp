/*
 * Applies an edit to the options and calls the listeners only when the result differs.
 */
#include "core/UserOptions.h"

void UserOptions::Change(const std::function<void(Options&)>& edit) {
    const Options before = Now;
    edit(Now);
    if (Now == before) {
        return;
    }
    for (const Listener& listener : Listeners) {
        listener(Now, before);
    }
}
