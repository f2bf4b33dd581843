// Program entry: everything happens in RunProgram.
#include "ui/ProgramStart.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
