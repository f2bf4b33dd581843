// The program's icon, in the sizes built into the program.
#pragma once

#include <QIcon>

namespace platform {

QIcon ProgramIcon();
// The pictures built into the program (":/icons/<size>.png") live in a static
// library; this registers them. Cheap after the first call.
void RegisterProgramPictures();

}  // namespace platform
