// Stands in for libFuzzer where it is not available (g++): runs the target
// on every seed file named on the command line and on a fixed number of
// mutations of each (flipped bytes, cut ends, repeated pieces). The random
// generator has a fixed seed, so a failure repeats exactly.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "FuzzTarget.h"

namespace {
std::vector<uint8_t> ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<uint8_t> Mutate(std::vector<uint8_t> bytes, std::mt19937& random)
{
    if (bytes.empty())
        return bytes;
    auto at = [&] { return std::uniform_int_distribution<size_t>(0, bytes.size() - 1)(random); };
    switch (random() % 4) {
    case 0: // a few bytes changed
        for (int i = 0; i < 1 + int(random() % 4); ++i)
            bytes[at()] = uint8_t(random());
        break;
    case 1: // cut short
        bytes.resize(at());
        break;
    case 2: { // a piece repeated
        const size_t from = at();
        const size_t length = std::min<size_t>(bytes.size() - from, 1 + random() % 64);
        bytes.insert(bytes.begin() + long(from), bytes.begin() + long(from), bytes.begin() + long(from + length));
        break;
    }
    default: // a piece removed
    {
        const size_t from = at();
        bytes.erase(bytes.begin() + long(from), bytes.begin() + long(std::min(bytes.size(), from + 1 + random() % 16)));
        break;
    }
    }
    return bytes;
}
} // namespace

int main(int argc, char** argv)
{
    const int mutations = std::getenv("KVR_FUZZ_MUTATIONS") ? std::atoi(std::getenv("KVR_FUZZ_MUTATIONS")) : 20000;
    std::mt19937 random(20261222);
    int runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<uint8_t> seed = ReadFile(argv[i]);
        LLVMFuzzerTestOneInput(seed.data(), seed.size());
        ++runs;
        for (int m = 0; m < mutations; ++m) {
            const std::vector<uint8_t> input = Mutate(seed, random);
            LLVMFuzzerTestOneInput(input.data(), input.size());
            ++runs;
        }
    }
    std::printf("%d passed, 0 failed\n", runs);
    return 0;
}
