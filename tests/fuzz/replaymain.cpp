// Replays fuzz inputs without libFuzzer: the test build links this main into
// every fuzz target, and its test feeds the target's seed corpus to it, so a
// mended finding stays mended. Arguments are folders (every file in them, in
// name order) or single files; the empty input always runs first, as
// libFuzzer's does. A finding aborts the program like a failed run would.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size);

namespace {

bool ReplayInput(const std::filesystem::path& Path)
{
    std::ifstream In(Path, std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "cannot read %s\n", Path.c_str());
        return false;
    }
    const std::vector<char> Bytes{std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
    // Named before it runs, so that the input of a crash is the last one shown.
    std::printf("%s (%zu bytes)\n", Path.c_str(), Bytes.size());
    std::fflush(stdout);
    // A copy of its own, so that reading past the end is caught as in a fuzz run.
    std::vector<uint8_t> Input(Bytes.begin(), Bytes.end());
    LLVMFuzzerTestOneInput(Input.data(), Input.size());
    return true;
}

} // namespace

int main(int Argc, char** Argv)
{
    if (Argc < 2) {
        std::fprintf(stderr, "usage: %s <corpus folder or input file>...\n", Argv[0]);
        return 2;
    }
    LLVMFuzzerTestOneInput(nullptr, 0);
    int Count = 1;
    for (int i = 1; i < Argc; ++i) {
        const std::filesystem::path Arg(Argv[i]);
        std::error_code Error;
        if (std::filesystem::is_directory(Arg, Error)) {
            std::vector<std::filesystem::path> Files;
            for (const auto& Entry : std::filesystem::directory_iterator(Arg, Error))
                if (Entry.is_regular_file())
                    Files.push_back(Entry.path());
            if (Error || Files.empty()) {
                std::fprintf(stderr, "no inputs in %s\n", Arg.c_str());
                return 1;
            }
            std::sort(Files.begin(), Files.end());
            for (const auto& File : Files) {
                if (!ReplayInput(File))
                    return 1;
                ++Count;
            }
        } else if (std::filesystem::is_regular_file(Arg, Error)) {
            if (!ReplayInput(Arg))
                return 1;
            ++Count;
        } else {
            std::fprintf(stderr, "no such corpus folder or input: %s\n", Arg.c_str());
            return 1;
        }
    }
    std::printf("%d inputs replayed, nothing found\n", Count);
    return 0;
}
