#pragma once
// The picture links of a cached store document: every kept banner, then every kept icon of every section.
#include <string>
#include <vector>

namespace tarvo_detail {

struct StorePictureLinks {
    bool readable = false;  // the file could be read and parsed
    int sections = 0;       // sections with at least one kept icon
    int banners = 0;
    int icons = 0;
    std::vector<std::string> links;  // banners first, then icons, in document order
};

// Keeps items as the store panel does: link and picture link both set and not this app (ownPackage).
// Safe on any thread: it reads the file and nothing else.
StorePictureLinks readStorePictureLinks(const std::string& path, const std::string& ownPackage);

}  // namespace tarvo_detail
