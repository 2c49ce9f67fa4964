#include "app/App.h"

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(CommandLine::Program::Game, argc, argv);
    App app(line.options);
}
