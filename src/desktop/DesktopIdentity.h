#pragma once

// How a desktop knows Pelorin's windows: by their icon, the maze pelorin-cli drew at build
// time, and by the desktop entry they belong to, so the task bar shows the menu entry's
// name and icon.
void SetDesktopIdentity();
