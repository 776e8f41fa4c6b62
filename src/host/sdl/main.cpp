#include "shell/program.h"

int main() { return Shell::RunProgram(); }
