#include "app/App.h"

int main(int argc, char** argv) {
    const CommandLine line = CommandLine::Parse(CommandLine::Program::Playtest, argc, argv);
    App app(line.options);
}
