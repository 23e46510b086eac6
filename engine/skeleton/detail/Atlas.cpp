/*
 * Turns atlas text into named regions, line by line. A line that opens the text or follows a blank
 * one names a page picture; later lines without a colon start a region, and lines with one set a
 * field of what they follow. A region is gathered in parts, then checked and stored when the next
 * region, a blank line or the end of the text closes it. The first fault gives up the whole atlas.
 */
#include "engine/skeleton/detail/Atlas.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "engine/render/TextureCache.h"

namespace eng {
namespace detail {

namespace {

// Dropping "\r" lets files with Windows line ends read the same; a line of blanks alone becomes
// empty and so ends a page.
std::string trimmed(const std::string& text) {
    size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

// Two comma-separated integers, as in "xy: 2, 4".
std::optional<Vec2> pairOf(const std::string& value) {
    size_t comma = value.find(',');
    if (comma == std::string::npos) return std::nullopt;
    int numbers[2];
    std::string parts[2] = {trimmed(value.substr(0, comma)), trimmed(value.substr(comma + 1))};
    for (int i = 0; i < 2; ++i) {
        const char* end = parts[i].data() + parts[i].size();
        auto [stop, error] = std::from_chars(parts[i].data(), end, numbers[i]);
        // The number must fill its whole part, so "2x" and an empty part are refused.
        if (error != std::errc() || stop != end || parts[i].empty()) return std::nullopt;
    }
    return Vec2(static_cast<float>(numbers[0]), static_cast<float>(numbers[1]));
}

// A region while its fields are still arriving; the optionals tell a missing field from one given
// as zero.
struct PendingRegion {
    std::string name;
    std::optional<Vec2> xy;
    std::optional<Vec2> size;
    std::optional<Vec2> original;
    std::optional<Vec2> offset;
};

class AtlasReader {
public:
    explicit AtlasReader(std::string folder) : _folder(std::move(folder)) {}

    // False means the text is broken, and the caller stops there.
    bool readLine(const std::string& rawLine) {
        std::string line = trimmed(rawLine);
        if (line.empty()) return endPage();
        size_t colon = line.find(':');
        if (colon == std::string::npos) return _pageEnded ? startPage(line) : startRegion(line);
        std::string key = trimmed(line.substr(0, colon));
        std::string value = trimmed(line.substr(colon + 1));
        if (_region) return regionField(key, value);
        // Page fields (size, format, filter, repeat) do not change how a page draws here.
        return !_pageEnded;
    }

    bool finish(std::map<std::string, Atlas::Region>& regions) {
        // The last region has no line after it to close it, so it is closed here. Text without a
        // single region counts as broken.
        if (!endPage() || _regions.empty()) return false;
        regions = std::move(_regions);
        return true;
    }

private:
    bool startPage(const std::string& name) {
        _texture = TextureCache::getInstance()->addImage(_folder + name);
        _pageEnded = false;
        return _texture.get() != nullptr;
    }

    bool endPage() {
        // Set even when a blank line follows another; ending an ended page again changes nothing.
        _pageEnded = true;
        return endRegion();
    }

    bool startRegion(const std::string& name) {
        if (!endRegion()) return false;
        _region = PendingRegion{name, {}, {}, {}, {}};
        return true;
    }

    bool regionField(const std::string& key, const std::string& value) {
        // Regions packed with a turn are refused, as the quads are drawn from upright rectangles.
        if (key == "rotate") return value == "false";
        std::optional<Vec2>* field = key == "xy"       ? &_region->xy
                                     : key == "size"   ? &_region->size
                                     : key == "orig"   ? &_region->original
                                     : key == "offset" ? &_region->offset
                                                       : nullptr;
        if (field == nullptr) return true;  // "index" and later additions do not change how a region draws
        *field = pairOf(value);
        return field->has_value();
    }

    bool endRegion() {
        if (!_region) return true;
        // Moved out first, so that no region is pending whatever the checks below decide.
        PendingRegion region = std::move(*_region);
        _region.reset();
        if (!region.xy || !region.size || region.size->x <= 0 || region.size->y <= 0) return false;
        // Without "orig" and "offset" the picture counts as packed whole, with no border stripped.
        Vec2 original = region.original.value_or(*region.size);
        Vec2 offset = region.offset.value_or(Vec2());
        // _texture is still the region's own page, because a new page can start only after a blank
        // line has closed the region. On a 32 by 24 page, xy 2, 4 with size 30, 20 just fits: 2 +
        // 30 = 32 and 4 + 20 = 24.
        bool insidePage = region.xy->x >= 0 && region.xy->y >= 0 &&
                          region.xy->x + region.size->x <= _texture->getWidth() &&
                          region.xy->y + region.size->y <= _texture->getHeight();
        bool insideOriginal = offset.x >= 0 && offset.y >= 0 && offset.x + region.size->x <= original.x &&
                              offset.y + region.size->y <= original.y;
        // Names must be unique across all pages, since regions are looked up by name alone.
        if (!insidePage || !insideOriginal || _regions.count(region.name) != 0) return false;
        Rect rect(*region.xy, Size(region.size->x, region.size->y));
        _regions[region.name] = Atlas::Region{_texture, rect, Size(original.x, original.y), offset};
        return true;
    }

    std::string _folder;
    RefPtr<Texture2D> _texture;
    // True at the start, so that the first line is taken as a page name.
    bool _pageEnded = true;
    std::optional<PendingRegion> _region;
    std::map<std::string, Atlas::Region> _regions;
};

}  // namespace

std::unique_ptr<Atlas> Atlas::read(const std::string& text, const std::string& folder) {
    AtlasReader reader(folder);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!reader.readLine(line)) return nullptr;
    }
    std::unique_ptr<Atlas> atlas(new Atlas());
    if (!reader.finish(atlas->_regions)) return nullptr;
    return atlas;
}

const Atlas::Region* Atlas::findRegion(const std::string& name) const {
    auto found = _regions.find(name);
    // Points into the map, which does not change after read, so it holds as long as the atlas
    // does.
    return found != _regions.end() ? &found->second : nullptr;
}

}  // namespace detail
}  // namespace eng
