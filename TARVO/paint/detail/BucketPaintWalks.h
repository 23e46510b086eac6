#pragma once
// The two ways a fill walks an area: by horizontal runs (fast, order-free) and pixel by pixel in the
// order of a stack fed up, down, left, right (for results that depend on that order).
#include <vector>

#include "TARVO/paint/detail/BucketPaintBitGrid.h"

namespace tarvo_detail {

// Pending work of the run walk: scan row y over x0..x1, reached from row y - dy.
struct BucketPaintRunSeed {
    int x0;
    int x1;
    int y;
    int dy;
};

struct BucketPaintPoint {
    int x;
    int y;
};

// Claims every pixel 4-connected to the seed through pixels for which area.passable(x, y) holds,
// inside columns 1..width-1 and rows 1..height-1, one maximal horizontal run at a time:
// area.claim(y, x0, x1). A claimed pixel must stop being passable or area.fresh(x, y). As runs are
// maximal, the pixels beside one never need the fresh test. area.passRight(y, x0, limit) and
// area.passLeft(y, x0, limit) may vouch for pixels in bulk (see BucketPaintPixels), going away
// from the pixel beside x0, which is in the run; every pixel they do not vouch for gets its
// passable test. The seed must be passable. area.ahead(y, x0, x1) hears of the row the walk will
// scan later, so that its pixels can be on their way into the cache.
template <class Area>
void scanlineWalk(int seedX, int seedY, int width, int height, std::vector<BucketPaintRunSeed>& pending,
                  Area& area) {
    auto runEnd = [&](int x, int y) {
        x = area.passRight(y, x + 1, width - 1) - 1;
        while (x + 1 < width && area.passable(x + 1, y)) {
            ++x;
        }
        return x;
    };
    auto runStart = [&](int x, int y) {
        x = area.passLeft(y, x - 1, 1) + 1;
        while (x - 1 >= 1 && area.passable(x - 1, y)) {
            --x;
        }
        return x;
    };
    // Each row pushed is scanned later, the last one next.
    auto push = [&](int x0, int x1, int y, int dy) {
        pending.push_back({x0, x1, y, dy});
        if (y >= 1 && y < height) {
            area.ahead(y, x0, x1);
        }
    };
    const int left = runStart(seedX, seedY);
    const int right = runEnd(seedX, seedY);
    area.claim(seedY, left, right);
    pending.clear();
    push(left, right, seedY + 1, 1);
    push(left, right, seedY - 1, -1);
    while (!pending.empty()) {
        const BucketPaintRunSeed seed = pending.back();
        pending.pop_back();
        if (seed.y < 1 || seed.y >= height) {
            continue;
        }
        int x = seed.x0;
        while (x <= seed.x1) {
            if (!area.fresh(x, seed.y) || !area.passable(x, seed.y)) {
                ++x;
                continue;
            }
            const int runLeft = x == seed.x0 ? runStart(x, seed.y) : x;
            const int runRight = runEnd(x, seed.y);
            area.claim(seed.y, runLeft, runRight);
            push(runLeft, runRight, seed.y + seed.dy, seed.dy);
            // The row we came from was only taken over x0..x1; the run may touch it beyond.
            if (runLeft < seed.x0) {
                push(runLeft, seed.x0 - 1, seed.y - seed.dy, -seed.dy);
            }
            if (runRight > seed.x1) {
                push(seed.x1 + 1, runRight, seed.y - seed.dy, -seed.dy);
            }
            x = runRight + 2;
        }
    }
}

enum class BucketPaintStep { Spread, Hold, Stop };

// Pops pixels from a stack that starts with the seed; visit(x, y) handles each and says whether its
// neighbours up, down, left and right join (each inside columns 1..width-1 and rows 1..height-1,
// not yet in `taken` and accepted by canJoin), or whether the walk ends. Every pixel that joins is
// marked in `taken`, the seed included. Each pixel joins at most once, so a walk pops at most
// width x height pixels.
template <class CanJoin, class Visit>
void depthFirstWalk(int seedX, int seedY, int width, int height, BucketPaintBitGrid& taken,
                    std::vector<BucketPaintPoint>& stack, CanJoin canJoin, Visit visit) {
    auto offer = [&](int x, int y) {
        if (x >= 1 && x < width && y >= 1 && y < height && !taken.test(x, y) && canJoin(x, y)) {
            taken.set(x, y);
            stack.push_back({x, y});
        }
    };
    stack.clear();
    taken.set(seedX, seedY);
    stack.push_back({seedX, seedY});
    while (!stack.empty()) {
        const BucketPaintPoint p = stack.back();
        stack.pop_back();
        const BucketPaintStep step = visit(p.x, p.y);
        if (step == BucketPaintStep::Stop) {
            return;
        }
        if (step == BucketPaintStep::Spread) {
            offer(p.x, p.y - 1);
            offer(p.x, p.y + 1);
            offer(p.x - 1, p.y);
            offer(p.x + 1, p.y);
        }
    }
}

}  // namespace tarvo_detail
