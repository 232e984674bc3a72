#pragma once

class QWidget;
class UserOptions;
class Workspace;

// The projector mode beyond the drawing's own look: the screen shows the chosen zoom half as
// large again, and the side windows' and dialogs' fonts grow alike.
void FollowProjectorMode(UserOptions& chosen, Workspace& work, QWidget& mainWindow);
