/*
 * Turns the store's XML document into Banner, Section and Icon objects. A load first discards the
 * previous contents, then reads the file within a size limit, parses it and puts each item through
 * one filter before keeping it. The objects are held by raw pointer: the config owns its banners
 * and sections, and a section owns its icons. A caller holding one of these pointers loses it at
 * the next load or when the config is destroyed.
 */
#include "TARVO/engagement/TARVO_Store_Config.h"

#include <pugixml.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "TARVO/engagement/detail/CacheFiles.h"

namespace {

// The text of the element's first child node; empty when the element is empty or missing.
std::string valueOf(const pugi::xml_node& parent, const char* name) {
    return parent.child(name).first_child().value();
}

// Fills the item from its element; the title element is named by the kind of item.
void readItem(const pugi::xml_node& node, const char* titleName, tarvo_detail::StoreItem& item) {
    // A missing or non-numeric id becomes 0, because atoi returns 0 for text without leading
    // digits.
    item.setDataId(std::atoi(valueOf(node, "id").c_str()));
    item.setDataName(valueOf(node, "name"));
    item.setDataImageUrl(valueOf(node, "img"));
    item.setDataUrl(valueOf(node, "link_Android"));
    // Only the exact text "1" sets the flag; "true" or a missing element leaves it off.
    item.setDataIsLink(valueOf(node, "isLink") == "1");
    item.setDataTitle(valueOf(node, titleName));
}

bool isShowable(const tarvo_detail::StoreItem& item, const std::string& ownPackageIdentifier) {
    return !item.getDataUrl().empty() &&
           !TARVO_Store_Config::pictureFileName(item.getDataImageUrl()).empty() &&
           item.getDataName() != ownPackageIdentifier;
}

// The whole file, when it is a regular file of at most the given size.
bool readSmallFile(const std::string& path, long maxBytes, std::string& text) {
    // The error_code overloads report a missing path as a plain false instead of throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > static_cast<std::uintmax_t>(maxBytes)) return false;
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    text.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}

}  // namespace

Section::~Section() {
    for (Icon* icon : _icons) delete icon;
}

TARVO_Store_Config::TARVO_Store_Config(std::string ownPackageIdentifier)
    : _ownPackageIdentifier(std::move(ownPackageIdentifier)) {}

TARVO_Store_Config::~TARVO_Store_Config() { clear(); }

std::string TARVO_Store_Config::pictureFileName(const std::string& imageUrl) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole text is the name.
    // "a/b/icon.png" gives "icon.png" and "a/b/" gives an empty name.
    const std::string name = imageUrl.substr(imageUrl.rfind('/') + 1);
    // Stricter than a cache name: a store link never holds a backslash or "..".
    if (name.find("..") != std::string::npos || name.find('\\') != std::string::npos) return {};
    return tarvo_detail::plainFileName(name);
}

bool TARVO_Store_Config::deserialize(const std::string& path) {
    // Clearing comes before reading, so a failed load leaves the config empty rather than holding
    // old data.
    clear();
    std::string text;
    if (!readSmallFile(path, kMaxFileBytes, text)) return false;
    pugi::xml_document document;
    if (!document.load_buffer(text.data(), text.size())) return false;

    _dataCheck = document.select_node("listStoreDataRoot/check").node().first_child().value();
    for (const pugi::xpath_node& found : document.select_nodes("listStoreDataRoot/arrayBanners/bannerItem")) {
        auto* banner = new Banner();
        readItem(found.node(), "bannerTitle", *banner);
        // The item has to be filled before it can be judged; a rejected one has no owner yet and
        // is deleted here.
        if (isShowable(*banner, _ownPackageIdentifier)) {
            _banners.push_back(banner);
        } else {
            delete banner;
        }
    }
    for (const pugi::xpath_node& found :
         document.select_nodes("listStoreDataRoot/arraySections/sectionItem")) {
        auto* section = new Section();
        section->setDataId(std::atoi(valueOf(found.node(), "id").c_str()));
        section->setDataTitle(valueOf(found.node(), "sectionTitle"));
        for (const pugi::xml_node& node : found.node().child("section_Icons").children("iconItem")) {
            auto* icon = new Icon();
            readItem(node, "iconTitle", *icon);
            if (isShowable(*icon, _ownPackageIdentifier)) {
                section->addIcon(icon);
            } else {
                delete icon;
            }
        }
        // The section is judged by the icons that passed the filter, not by those listed in the
        // document.
        if (section->getIcons().empty()) {
            delete section;
        } else {
            _sections.push_back(section);
        }
    }
    return true;
}

void TARVO_Store_Config::clear() {
    _dataCheck.clear();
    // The vectors hold raw pointers, so the objects are deleted before the pointers are dropped.
    for (Banner* banner : _banners) delete banner;
    for (Section* section : _sections) delete section;
    _banners.clear();
    _sections.clear();
}
