/*
 * Finds once which pixels belong to each guide dot, then switches their alpha off and on as the
 * page is coloured. The constructor copies the dots picture, keeps its alpha apart and collects
 * each blob with a flood fill. After that, update compares one page pixel per dot with the copy
 * and changes only alpha, so the copy's colours stay valid for the next comparison.
 */
#include "game/paint/detail/ShownDots.h"

namespace paint_detail {

ShownDots::ShownDots(const eng::Image& dots, const std::vector<eng::Vec2>& points) {
    const int width = dots.getWidth(), height = dots.getHeight();
    const std::size_t count = static_cast<std::size_t>(width) * height;
    // Without alpha the copy stays empty, no dots are built and update returns false.
    if (!dots.hasAlpha() || !_shown.initWithRawData(dots.getData(), count * 4, width, height, true)) return;
    const unsigned char* data = dots.getData();
    _alpha.resize(count);
    for (std::size_t i = 0; i < count; ++i) _alpha[i] = data[i * 4 + 3];
    // Each blob: the pixels with any alpha joined to the dot point, its ring included.
    std::vector<bool> taken(count, false);
    for (const eng::Vec2& point : points) {
        const int column = static_cast<int>(point.x), row = static_cast<int>(point.y);
        if (column < 0 || row < 0 || column >= width || row >= height) continue;
        Dot dot;
        dot.point = static_cast<std::size_t>(row) * width + column;
        std::vector<std::size_t> stack{dot.point};
        taken[dot.point] = true;
        while (!stack.empty()) {
            const std::size_t p = stack.back();
            stack.pop_back();
            dot.pixels.push_back(p);
            // With a width of 10, index 23 is column 3 of row 2.
            const int x = static_cast<int>(p % width), y = static_cast<int>(p / width);
            const std::pair<int, int> next[] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
            for (const auto& [nx, ny] : next) {
                if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
                const std::size_t n = static_cast<std::size_t>(ny) * width + nx;
                if (taken[n] || _alpha[n] == 0) continue;
                // Marked when pushed, not when popped, so a pixel reached from two neighbours is
                // stacked once.
                taken[n] = true;
                stack.push_back(n);
            }
        }
        _dots.push_back(std::move(dot));
    }
}

bool ShownDots::update(const eng::Image& picture) {
    // The same pixel index is used in both pictures, so their sizes must match.
    if (_shown.isEmpty() || picture.getWidth() != _shown.getWidth() || picture.getHeight() != _shown.getHeight()) {
        return false;
    }
    const unsigned char* page = picture.getData();
    const int bpp = picture.getBytesPerPixel();
    unsigned char* shown = _shown.getData();
    bool changed = false;
    for (Dot& dot : _dots) {
        const unsigned char* area = page + dot.point * bpp;
        const unsigned char* colour = shown + dot.point * 4;
        const bool filled = area[0] == colour[0] && area[1] == colour[1] && area[2] == colour[2];
        if (filled == dot.hidden) continue;
        dot.hidden = filled;
        changed = true;
        // Showing a dot again restores each pixel's own alpha, which keeps soft edges soft.
        for (std::size_t p : dot.pixels) shown[p * 4 + 3] = filled ? 0 : _alpha[p];
    }
    return changed;
}

}  // namespace paint_detail
