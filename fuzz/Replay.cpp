// The driver of a fuzz target in the ordinary build, where there is no libFuzzer: runs every seed in a folder, then
// a fixed series of mutations of them, the same on every run. A fault stops the program as it would the fuzzer.
// Usage: fuzz_<target> SEED_FOLDER [MUTATIONS]

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

constexpr int kDefaultMutations = 300;
constexpr int kMostEditsAtOnce = 4;

// Bytes and words that the parsers treat specially, for the mutations to drop in.
constexpr std::array<std::string_view, 16> kTokens{
    "{",        "}",       "[",      "]",        "\"",           ",", ":", "-1", "1e309", "9223372036854775808",
    "<color=#", "</size>", "<size=", "\xF0\x9F", "\xED\xA0\x80", "\n"};

std::vector<std::string> ReadSeeds(const std::filesystem::path& folder) {
    std::vector<std::string> seeds;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ostringstream bytes;
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        seeds.push_back(bytes.str());
    }
    return seeds;
}

class Mutator {
public:
    std::string Mutate(std::string input) {
        const int edits = Below(kMostEditsAtOnce) + 1;
        for (int i = 0; i < edits; ++i) Edit(input);
        return input;
    }

private:
    size_t Below(size_t bound) { return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_); }

    void Edit(std::string& input) {
        const size_t at = Below(input.size() + 1);
        switch (Below(5)) {
            case 0:
                if (at < input.size()) input[at] = static_cast<char>(Below(256));
                break;
            case 1: input.insert(at, 1, static_cast<char>(Below(256))); break;
            case 2: input.erase(at, Below(16)); break;
            case 3: input.insert(at, input.substr(Below(input.size() + 1), Below(32))); break;
            default: input.insert(at, kTokens[Below(kTokens.size())]); break;
        }
    }

    std::mt19937_64 random_{20260105};
};

void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "Usage: " << argv[0] << " SEED_FOLDER [MUTATIONS]\n";
        return 2;
    }
    const std::vector<std::string> seeds = ReadSeeds(argv[1]);
    if (seeds.empty()) {
        std::cerr << "No seeds in " << argv[1] << "\n";
        return 1;
    }
    const int mutations = argc == 3 ? std::stoi(argv[2]) : kDefaultMutations;
    for (const std::string& seed : seeds) Run(seed);
    Mutator mutator;
    for (int i = 0; i < mutations; ++i) Run(mutator.Mutate(seeds[i % seeds.size()]));
    std::cout << seeds.size() << " seeds and " << mutations << " mutations ran\n";
    return 0;
}
