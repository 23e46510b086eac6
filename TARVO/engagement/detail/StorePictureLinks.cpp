/*
 * Parses a cached store document with pugixml and collects the picture links of the items that
 * pass one shared filter, together with counts of what was kept. Banners are walked first, then
 * the icons of each section.
 */
#include "TARVO/engagement/detail/StorePictureLinks.h"

#include <pugixml.hpp>

namespace tarvo_detail {
namespace {

// A missing child gives an empty node in pugixml, whose value is "", so an absent field and an
// empty one look the same.
std::string value(pugi::xml_node item, const char* name) { return item.child(name).first_child().value(); }

bool isKept(pugi::xml_node item, const std::string& ownPackage) {
    return !value(item, "link_Android").empty() && !value(item, "img").empty() && value(item, "name") != ownPackage;
}

}  // namespace

StorePictureLinks readStorePictureLinks(const std::string& path, const std::string& ownPackage) {
    StorePictureLinks found;
    pugi::xml_document document;
    // The early return leaves readable false, the counts at 0 and the links empty.
    if (!document.load_file(path.c_str())) return found;
    found.readable = true;
    const pugi::xml_node root = document.child("listStoreDataRoot");
    for (pugi::xml_node banner : root.child("arrayBanners").children("bannerItem")) {
        if (!isKept(banner, ownPackage)) continue;
        ++found.banners;
        found.links.push_back(value(banner, "img"));
    }
    std::vector<std::string> iconLinks;
    for (pugi::xml_node section : root.child("arraySections").children("sectionItem")) {
        int kept = 0;
        for (pugi::xml_node icon : section.child("section_Icons").children("iconItem")) {
            if (!isKept(icon, ownPackage)) continue;
            ++kept;
            iconLinks.push_back(value(icon, "img"));
        }
        found.icons += kept;
        // A section with three icons that all fail the filter adds nothing here.
        if (kept > 0) ++found.sections;
    }
    found.links.insert(found.links.end(), iconLinks.begin(), iconLinks.end());
    return found;
}

}  // namespace tarvo_detail
