/*
 * Lays the logo out around the measured letters and describes its animation as functions of time.
 * Choreography works out letter positions, landings and hops once in its constructor; afterwards
 * it only answers questions about a time t, so keys can be sampled in any order. logoSkeleton adds
 * the bones, slots and attachments and ties motions to them, from back to front: rays, sun,
 * letters, pebble, eyes, sparkles. Heights here count upwards, while the cells they come from
 * count y down. Letters and pebble stay in contact because both take the squeeze from letterGive.
 */
#include "tools/assetgen/pictures/LogoMotion.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <utility>

namespace assetgen {

namespace {

constexpr double kPi = 3.14159265358979;
constexpr double kLength = 2.0;
constexpr double kBaseline = -210;      // the word's baseline below the node's origin
constexpr double kLetterGap = -6;       // neighbouring outlines just overlap
constexpr double kFootHalfWidth = 120;  // the pebble stands on the letters this close to its middle
constexpr double kFootSink = 8;         // and sinks this far into their outline
constexpr double kSunAboveFoot = 235;   // the sun peeks out above the pebble
constexpr double kLetterSquash = 0.16;  // how far a letter gives under the landing pebble
constexpr double kSquashTime = 0.14;
constexpr double kSettleTime = 0.12;

// Clamped, so a motion built on it rests in its first pose before start and in its last one after
// start + duration. At t 0.25 with start 0.12 and duration 0.5 it gives 0.26.
double progress(double t, double start, double duration) { return std::clamp((t - start) / duration, 0.0, 1.0); }
double easeOutCubic(double u) { return 1 - std::pow(1 - u, 3); }
double smoothStep(double u) { return u * u * (3 - 2 * u); }
// Overshoots by about a tenth before it settles: the pop of a letter, the sun or a sparkle.
double easeOutBack(double u) {
    const double c = 1.9;
    return 1 + (c + 1) * std::pow(u - 1, 3) + c * std::pow(u - 1, 2);
}
// 0 outside [start, start + duration], rising to 1 in its middle.
double bump(double t, double start, double duration) { return std::sin(kPi * progress(t, start, duration)); }

// A scale that squeezes by q (or stretches, for q < 0) while keeping roughly the same area.
Point squeezed(double q) { return {1 + 0.7 * q, 1 - q}; }

struct Landing {
    double x = 0;
    double height = 0;  // of the pebble's foot above the baseline
    std::vector<std::size_t> letters;  // the ones that give under it
    std::vector<double> times;
};

// Times are in seconds. apex is the height added halfway along the straight line between the
// landings; lean is back at 0 on landing, while turn stays.
struct Hop {
    double start, end;
    int from, to;  // landings; -1 is the throw-in point off the screen's left
    double apex, stretch, lean, turn;
};

class Choreography {
public:
    explicit Choreography(const std::vector<LogoLetter>& letters) {
        // Ink widths plus gaps, centred on x 0. Two letters with ink 0 to 99 are 100 + 100 - 6 =
        // 194 wide: the first starts at -97 with its middle at -47, the second at -3 with its
        // middle at 47. The word must have at least one letter.
        double width = kLetterGap * (static_cast<double>(letters.size()) - 1);
        for (const LogoLetter& l : letters) width += l.inkRight - l.inkLeft + 1;
        double left = -width / 2;
        for (const LogoLetter& l : letters) {
            const double inkWidth = l.inkRight - l.inkLeft + 1;
            _letterX.push_back(left + inkWidth / 2);
            _letterTop.push_back(l.part.anchor.y - l.inkTop);
            left += inkWidth + kLetterGap;
        }
        _wordHalfWidth = width / 2;
        _landings = {landingAt(_letterX.front()), landingAt(_letterX[std::min<std::size_t>(2, letters.size() - 1)]),
                     landingAt(0)};
        // Rows are in time order and each starts where the one before ended; otherwise foot()
        // would make the pebble jump. The last landing at 1.88 leaves just the settle time of 0.12
        // before the end at 2.0. The eye changes in logoSkeleton repeat 0.90 and 1.50 as plain
        // numbers and have to move along with these.
        _hops = {{0.52, 0.90, -1, 0, 160, 0.12, -16, 0},
                 {0.97, 1.22, 0, 1, 230, 0.12, -10, 0},
                 {1.29, 1.50, 1, 2, 210, 0.12, -10, 0},
                 {1.64, 1.88, 2, 2, 190, 0, 0, -360}};
        for (const Hop& hop : _hops) _landings[hop.to].times.push_back(hop.end);
    }

    std::size_t letterCount() const { return _letterX.size(); }
    double letterX(std::size_t i) const { return _letterX[i]; }
    double letterTop(std::size_t i) const { return _letterTop[i]; }
    double wordHalfWidth() const { return _wordHalfWidth; }
    Point footSetup() const { return {0, kBaseline + _landings.back().height}; }

    // How much a letter is squeezed flat by the pebble at time t (1: not at all).
    double letterGive(std::size_t i, double t) const {
        // Subtracts the squeezes of all landings that include this letter. Each lasts 0.14 s and
        // the landings are further apart than that, so they don't overlap and the lowest value is
        // 0.84, reached 0.07 s after a touchdown.
        double give = 1;
        for (const Landing& landing : _landings)
            if (std::find(landing.letters.begin(), landing.letters.end(), i) != landing.letters.end())
                for (double time : landing.times) give -= kLetterSquash * bump(t, time, kSquashTime);
        return give;
    }

    Point foot(double t) const {
        for (const Hop& hop : _hops) {
            if (t < hop.start) return restingOn(hop.from, t);
            if (t <= hop.end) {
                const double s = (t - hop.start) / (hop.end - hop.start);
                // Both ends are taken at time t, not at take-off, so the path joins the moving
                // letters without a step. The second hop leaves at 0.97, just when the letter hit
                // at 0.90 is at its lowest.
                const Point from = restingOn(hop.from, t), to = restingOn(hop.to, t);
                return {from.x + (to.x - from.x) * s, from.y + (to.y - from.y) * s + hop.apex * 4 * s * (1 - s)};
            }
        }
        return restingOn(_hops.back().to, t);
    }

    // Stretched in flight, squeezed when it lands: quickly when it hops on, with a wobble when it stays.
    Point pebbleScale(double t) const {
        for (std::size_t i = 0; i < _hops.size(); ++i) {
            const Hop& hop = _hops[i];
            if (t < hop.start) {
                if (i == 0) return {1, 1};
                const double landed = _hops[i - 1].end;
                // A wait of 0.07 s is too short for the wobble, so a single squeeze fills it and
                // is gone at take-off; at its middle the scale is 1.21 by 0.7.
                if (hop.start - landed < kSettleTime) return squeezed(0.3 * bump(t, landed, hop.start - landed));
                return settle(t - landed);
            }
            // The stretch is full at take-off and landing and gone at the top: with 0.12 the scale
            // goes from 0.916 by 1.12 to 1 by 1 and back.
            if (t <= hop.end) return squeezed(-hop.stretch * std::abs(1 - 2 * (t - hop.start) / (hop.end - hop.start)));
        }
        return settle(t - _hops.back().end);
    }

    // Leans into each hop; turns a somersault in the last one.
    double pebbleTurn(double t) const {
        double turned = 0;
        for (const Hop& hop : _hops) {
            const double s = progress(t, hop.start, hop.end - hop.start);
            // progress stays at 1 after a hop: its lean is back to 0 by then, while the
            // somersault's -360 remains and leaves the body upright.
            turned += hop.lean * std::sin(kPi * s) + hop.turn * smoothStep(s);
        }
        return turned;
    }

private:
    Landing landingAt(double x) const {
        Landing landing;
        landing.x = x;
        double top = 0;
        // The first pass finds the highest top among letters whose middles are within 120 of x,
        // the second keeps those less than 25 below it. Of the tops 192, 180 and 150, the first
        // two bear the pebble. With no letter in reach the list stays empty and the height is -8.
        for (std::size_t i = 0; i < _letterX.size(); ++i)
            if (std::abs(_letterX[i] - x) < kFootHalfWidth) top = std::max(top, _letterTop[i]);
        for (std::size_t i = 0; i < _letterX.size(); ++i)
            if (std::abs(_letterX[i] - x) < kFootHalfWidth && _letterTop[i] > top - 25) landing.letters.push_back(i);
        landing.height = top - kFootSink;
        return landing;
    }

    // The foot on a landing, going down with the letters that give under it; -1 is the throw-in point.
    Point restingOn(int landing, double t) const {
        if (landing < 0) return {-1750, kBaseline + _landings.front().height + 560};
        const Landing& l = _landings[static_cast<std::size_t>(landing)];
        // The first letter stands for all on this landing. Scaling the height from the baseline
        // matches the letter itself, whose bone lies on the baseline too.
        const double give = l.letters.empty() ? 1 : letterGive(l.letters.front(), t);
        return {l.x, kBaseline + l.height * give};
    }

    static Point settle(double since) {
        const double u = progress(since, 0, kSettleTime);
        return squeezed(0.26 * (1 - u) * (1 - u) * std::cos(2.5 * kPi * u));
    }

    std::vector<double> _letterX, _letterTop;
    double _wordHalfWidth = 0;
    std::vector<Landing> _landings;
    std::vector<Hop> _hops;
};

SkeletonAttachment attachment(const std::string& slot, const LogoPart& part, double anchorX) {
    // The offset from the bone to the cell's centre, with y flipped. A 300 x 330 letter with
    // anchorX 140 and anchor.y 262 gets (10, 97): the centre lies 10 to the right of the bone and
    // 97 above it.
    return {slot, part.name, {part.width / 2.0 - anchorX, part.anchor.y - part.height / 2.0}, double(part.width),
            double(part.height)};
}

const LogoPart& figure(const std::vector<LogoPart>& figures, const std::string& name) {
    return *std::find_if(figures.begin(), figures.end(), [&](const LogoPart& p) { return p.name == name; });
}

struct Sparkle {
    Point at;
    double size;
    std::vector<double> twinkles;  // starts of the short flashes; empty: pops in and stays
    double start;
};

Point uniform(double s) { return {s, s}; }

}  // namespace

SkeletonDocument logoSkeleton(const std::vector<LogoPart>& figures, const std::vector<LogoLetter>& letters) {
    // Shared because the motion functions in the returned document still use it after this call.
    const auto dance = std::make_shared<Choreography>(letters);
    SkeletonDocument doc;
    doc.animationName = "animation";
    doc.length = kLength;

    const Point foot = dance->footSetup();
    const Point sun{0, foot.y + kSunAboveFoot};
    doc.bones = {{"sun", "", sun}, {"sun_rays", "sun", {}}};
    doc.slots = {{"sun_rays", "sun_rays", "sun_rays"}, {"sun", "sun", "sun"}};
    for (const char* name : {"sun_rays", "sun"})
        doc.attachments.push_back(attachment(name, figure(figures, name), figure(figures, name).anchor.x));
    doc.boneMotions.push_back({"sun",
                               [](double t) { return Point{0, -160 * (1 - easeOutCubic(progress(t, 0, 0.5)))}; },
                               nullptr, [](double t) { return uniform(easeOutBack(progress(t, 0, 0.5))); }});
    // The rays hang on the sun's bone, so its rise and pop reach them as well. Their 5 % pulse
    // runs twice a second and is at 0 at the end.
    doc.boneMotions.push_back({"sun_rays", nullptr, [](double t) { return -40 * t; }, [](double t) {
                                   return uniform(easeOutBack(progress(t, 0.12, 0.5)) * (1 + 0.05 * std::sin(4 * kPi * t)));
                               }});

    for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::string name = letters[i].part.name;
        doc.bones.push_back({name, "", {dance->letterX(i), kBaseline}});
        doc.slots.push_back({name, name, name});
        doc.attachments.push_back(attachment(name, letters[i].part, (letters[i].inkLeft + letters[i].inkRight + 1) / 2));
        // Letters start 0.075 s apart: the first is up at 0.48, before the pebble hits it at 0.90,
        // and a ninth at 1.08.
        const double start = 0.12 + 0.075 * static_cast<double>(i);
        const double tilt = i % 2 == 0 ? -14 : 14;
        doc.boneMotions.push_back(
            {name, [start](double t) { return Point{0, -70 * (1 - easeOutCubic(progress(t, start, 0.36)))}; },
             [start, tilt](double t) { return tilt * (1 - easeOutCubic(progress(t, start, 0.36))); },
             [start, i, dance](double t) {
                 const double pop = easeOutBack(progress(t, start, 0.36));
                 return Point{pop, pop * dance->letterGive(i, t)};
             }});
    }

    // Two bones split the work: squeezing about the foot keeps the pebble standing on the letters,
    // while turning about the body's centre lets it spin in place.
    doc.bones.push_back({"pebble", "", foot});
    doc.bones.push_back({"pebble_body", "pebble", {0, kPebbleFootBelowCentre}});
    doc.slots.push_back({"pebble", "pebble_body", "pebble"});
    doc.slots.push_back({"pebble_eyes", "pebble_body", "eyes"});
    doc.attachments.push_back(attachment("pebble", figure(figures, "pebble"), figure(figures, "pebble").anchor.x));
    for (const char* eyes : {"eyes", "eyes_happy"})
        doc.attachments.push_back(attachment("pebble_eyes", figure(figures, eyes), figure(figures, eyes).anchor.x));
    doc.boneMotions.push_back({"pebble",
                               [dance, foot](double t) {
                                   const Point at = dance->foot(t);
                                   return Point{at.x - foot.x, at.y - foot.y};
                               },
                               nullptr, [dance](double t) { return dance->pebbleScale(t); }});
    doc.boneMotions.push_back({"pebble_body", nullptr, [dance](double t) { return dance->pebbleTurn(t); }, nullptr});
    // A happy squint on the first landing and from the last hop through the somersault.
    doc.slotMotions.push_back(
        {"pebble_eyes", nullptr, {{0, "eyes"}, {0.90, "eyes_happy"}, {1.0, "eyes"}, {1.50, "eyes_happy"}, {1.94, "eyes"}}});

    const double wordEnd = dance->wordHalfWidth();
    const std::size_t last = dance->letterCount() - 1;
    const Sparkle sparkles[] = {
        {{-330, sun.y + 190}, 1.0, {}, 1.50},
        {{350, sun.y + 110}, 0.75, {}, 1.62},
        {{-wordEnd - 20, kBaseline + dance->letterTop(0) + 90}, 1.1, {0.45, 1.66}, 0},
        {{wordEnd + 20, kBaseline + dance->letterTop(last) + 110}, 1.0, {0.62, 1.70}, 0},
    };
    const LogoPart& star = figure(figures, "sparkle");
    for (std::size_t i = 0; i < std::size(sparkles); ++i) {
        const Sparkle s = sparkles[i];
        const std::string name = "sparkle_" + std::to_string(i + 1);
        doc.bones.push_back({name, "", s.at});
        doc.slots.push_back({name, name, star.name});
        doc.attachments.push_back(attachment(name, star, star.anchor.x));
        if (s.twinkles.empty()) {
            doc.boneMotions.push_back({name, nullptr,
                                       [s](double t) { return -90 * (1 - easeOutCubic(progress(t, s.start, 0.3))); },
                                       [s](double t) { return uniform(s.size * easeOutBack(progress(t, s.start, 0.3))); }});
            continue;
        }
        // The flashes of one sparkle don't overlap, so the sum stays between 0 and 1, and between
        // flashes the sparkle has size 0. The same curve drives the bone's scale and the slot.
        const auto flash = [s](double t) {
            double f = 0;
            for (double start : s.twinkles) f += bump(t, start, 0.3);
            return f;
        };
        doc.boneMotions.push_back({name, nullptr, [s](double t) {
                                       double turned = 0;
                                       for (double start : s.twinkles) turned += 120 * progress(t, start, 0.3);
                                       return turned;
                                   },
                                   [s, flash](double t) { return uniform(s.size * flash(t)); }});
        doc.slotMotions.push_back({name, flash, {}});
    }
    return doc;
}

}  // namespace assetgen
