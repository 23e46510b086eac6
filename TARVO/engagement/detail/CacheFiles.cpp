/*
 * Derives file names from names and links, and writes pictures so that a finished name never shows
 * a partial file. Each save goes to a temporary carrying the process id, which
 * removeAbandonedPictureParts() later reads to tell leftovers from saves still under way.
 */
#include "TARVO/engagement/detail/CacheFiles.h"

#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string>

#include <signal.h>
#include <unistd.h>

#include "engine/resources/Image.h"

namespace tarvo_detail {

// "icon" with a link ending in "/a.b.png" gives "icon.png".
std::string nameWithExtensionOf(const std::string& name, const std::string& link) {
    const size_t dot = link.rfind('.');
    return dot == std::string::npos ? std::string() : name + link.substr(dot);
}

std::string plainFileName(const std::string& name) {
    const size_t separator = name.find_last_of("/\\");
    std::string plain = separator == std::string::npos ? name : name.substr(separator + 1);
    if (plain == "." || plain == "..")
        return {};
    for (const char c : plain) {
        // The cast keeps UTF-8 bytes from 0x80 up out of this test; as signed chars they would be
        // negative and be refused.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return {};
    }
    return plain;
}

bool isOpenableLink(const std::string& link) {
    std::string scheme = link.substr(0, link.find(':'));
    for (char& c : scheme)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Without a ":" the whole link was taken as the scheme, so equal sizes mean there is none.
    if (scheme.size() == link.size())
        return false;
    return scheme == "http" || scheme == "https" || scheme == "market";
}

namespace {

constexpr char kPartPrefix[] = ".part-";

// The process id in a temporary's name ".part-PID-N-name"; 0 when the name is not one.
pid_t writerOfPart(const std::string& fileName) {
    const std::string prefix = kPartPrefix;
    if (fileName.compare(0, prefix.size(), prefix) != 0)
        return 0;
    size_t digits = prefix.size();
    pid_t pid = 0;
    // The bound stops after at most nine digits, so pid cannot overflow. A longer number then
    // meets a digit instead of "-" and gives 0.
    while (digits < fileName.size() && std::isdigit(static_cast<unsigned char>(fileName[digits])) &&
           pid < 100000000) {
        pid = pid * 10 + (fileName[digits] - '0');
        ++digits;
    }
    return digits < fileName.size() && fileName[digits] == '-' ? pid : 0;
}

}  // namespace

// The temporary name keeps the extension last, since it chooses the format.
bool savePictureAtomically(const eng::Image& image, const std::string& folder, const std::string& name) {
    // Shared by all threads of the process; together with the process id it makes each temporary
    // name unique among running writers.
    static std::atomic<unsigned> counter{0};
    const std::string plain = plainFileName(name);
    if (plain.empty() || image.getWidth() < 1 || image.getHeight() < 1)
        return false;
    // The folder is joined as it is, so it must end with a separator. Staying in the same folder
    // keeps the rename within one file system.
    const std::string temporary = folder + kPartPrefix + std::to_string(getpid()) + "-" +
                                  std::to_string(counter.fetch_add(1)) + "-" + plain;
    if (!image.saveToFile(temporary)) {
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), (folder + plain).c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

void removeAbandonedPictureParts(const std::string& folder) {
    std::error_code failed;
    for (const auto& entry : std::filesystem::directory_iterator(folder, failed)) {
        const pid_t writer = writerOfPart(entry.path().filename().string());
        // Signal 0 sends nothing and just tests for the process. ESRCH means it is gone; any other
        // error, such as a lack of permission, keeps the file. Requiring writer > 0 matters, as
        // kill() with 0 addresses the caller's own process group.
        if (writer > 0 && kill(writer, 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), failed);
    }
}

}  // namespace tarvo_detail
