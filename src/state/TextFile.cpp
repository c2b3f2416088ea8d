#include "state/TextFile.h"

#include <iconv.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace state {

namespace {

std::string programDirectory;

std::string convert(std::string_view bytes, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return std::string(bytes);
    std::string out(bytes.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    while (inLeft > 0) {
        if (iconv(cd, &in, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1)) break;
        if (errno != EILSEQ && errno != EINVAL) break;
        // A byte or character the other side cannot hold: write "?" and go on.
        ++in;
        --inLeft;
        if (outLeft > 0) {
            *outPtr++ = '?';
            --outLeft;
        }
    }
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

bool isUtf8WithNonAscii(std::string_view s) {
    bool nonAscii = false;
    for (std::size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80           ? 1
                        : (c >> 5) == 0x6  ? 2
                        : (c >> 4) == 0xE  ? 3
                        : (c >> 3) == 0x1E ? 4
                                           : 0;
        if (n == 0 || i + n > s.size()) return false;
        for (std::size_t k = 1; k < n; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return false;
        }
        nonAscii |= n > 1;
        i += n;
    }
    return nonAscii;
}

}  // namespace

std::string decodeWindows1251(std::string_view bytes) { return convert(bytes, "UTF-8", "CP1251"); }

std::string encodeWindows1251(std::string_view utf8) { return convert(utf8, "CP1251", "UTF-8"); }

std::optional<std::string> readTextFile(const std::string& path) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    if (bytes.starts_with("\xEF\xBB\xBF")) return bytes.substr(3);
    if (isUtf8WithNonAscii(bytes)) return bytes;
    return decodeWindows1251(bytes);
}

bool writeTextFile(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += encodeWindows1251(line);
        text += "\r\n";
    }
    std::filesystem::path target(path);
    std::filesystem::path temp = target;
    temp += ".zubrix-tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            out.close();
            std::error_code ec;
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, target, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

void setProgramDirectory(std::string dir) { programDirectory = std::move(dir); }

std::string findDataFile(const std::string& name) {
    std::error_code ec;
    if (std::filesystem::exists(name, ec)) return name;
    std::vector<std::string> folders;
    if (!programDirectory.empty()) folders.push_back(programDirectory);
#ifdef ZUBRIX_DATA_DIR
    folders.emplace_back(ZUBRIX_DATA_DIR);
#endif
    for (const std::string& folder : folders) {
        std::filesystem::path candidate = std::filesystem::path(folder) / name;
        if (std::filesystem::exists(candidate, ec)) return candidate.string();
    }
    return name;
}

}  // namespace state
