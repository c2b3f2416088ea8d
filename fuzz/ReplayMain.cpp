// The harness as a plain program, where no libFuzzer is at hand: runs every input given once
// (a file, or each file of a folder). Arguments starting with "-" are the fuzzer's options and
// are skipped, so the same command line replays a corpus with either build.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {
void runOne(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::filesystem::path> inputs;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        if (std::filesystem::is_directory(argv[i])) {
            for (const auto& entry : std::filesystem::directory_iterator(argv[i])) {
                if (entry.is_regular_file()) inputs.push_back(std::filesystem::absolute(entry));
            }
        } else {
            inputs.push_back(std::filesystem::absolute(argv[i]));
        }
    }
    LLVMFuzzerInitialize(&argc, &argv);
    for (const auto& input : inputs) runOne(input);
    std::cout << "replayed " << inputs.size() << " inputs\n";
    return 0;
}
