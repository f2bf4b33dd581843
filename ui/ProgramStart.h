// Start-up: command line, single-instance check, main window, message loop.
#pragma once

int RunProgram(int argc, char** argv);
