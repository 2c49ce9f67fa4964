// The game played by commands: one a line on standard input, one JSON answer a line on standard output.

#include <iostream>

#include "playtest/Commands.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) try {
    const CommandLine line = CommandLine::Parse(CommandLine::Program::Playtest, argc, argv);
    Driver driver(line.options, line.startTime.value_or(Driver::DefaultStartTime()));
    for (std::string command; std::getline(std::cin, command);) {
        if (command.find_first_not_of(" \t\r") == std::string::npos) continue;
        std::cout << RunCommand(driver, command).Dump() << std::endl;
    }
    driver.Close();
    return driver.ExceptionCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    LogError("The start failed: {}", error.what());
    return 1;
}
