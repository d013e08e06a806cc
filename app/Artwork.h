#pragma once

#include <QIcon>

// The program's pictures live in the library's resources (":/art/..."). A static library's
// resources must be registered once before the first picture is used.
void init_artwork();

// The program's icon, for the frame and every dialog.
QIcon program_icon();
