#pragma once

// What a redraw is for; the run controller asks for the run modes, everything else for rmNormal.
enum RedrawMode {
    rmNormal,
    rmRunStep,  // the current block in green; nothing at all while highlighting is off
    rmRunError, // the current block in red
    rmRefresh,  // everything again, as after a change of options
    rmExport,   // the picture for the printer, the clipboard and files, shifted to (0, 0)
};
