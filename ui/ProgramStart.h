// Start-up: command line, single-instance check, main window, message loop.
#pragma once

int RunProgram(int argc, char** argv);

// The program's names as the desktop and the settings store see them.
void SetApplicationIdentity();
