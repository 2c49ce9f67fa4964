// pack STEP PROJECT SETTINGS ASSETS: runs one step of the packer. The build calls it.

#include <map>

#include "pack/Pack.h"

int main(int argc, char** argv) {
    const std::map<std::string_view, void (*)(const PackPaths&)> steps = {
        {"art", PackArt},           {"fighters", PackFighters}, {"operator", PackOperator}, {"samples", PackSamples},
        {"settings", PackSettings}, {"sounds", PackSounds},     {"tables", PackTables},     {"texts", PackTexts},
    };
    if (argc != 5 || !steps.contains(argv[1])) {
        fmt::print(stderr, "usage: pack STEP PROJECT_DIR SETTINGS_DIR ASSET_DIR\n");
        return 2;
    }
    try {
        steps.at(argv[1])({argv[2], argv[3], argv[4]});
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return 1;
    }
}
