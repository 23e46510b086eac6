/*
 * Writes a SkeletonDocument as Spine JSON. Bones, slots and the default skin are copied out almost
 * directly, while motions given as functions of time are turned into keys: sampled evaluates them
 * at even steps, reduced drops the samples that a straight line already covers, and timeline
 * formats the rest. boneTimelines and slotTimelines choose the tolerance and field names for each
 * kind of motion. skeletonJson finally joins all the parts into one text.
 */
#include "tools/assetgen/skeleton/SkeletonText.h"

#include <cmath>
#include <cstdio>

namespace assetgen {

namespace {

// The player turns the shorter way between two rotate keys, so kept keys stay well below half a turn apart.
constexpr double kMaxTurnBetweenKeys = 170;

// Translate and scale use a and b for x and y; rotate and alpha use only a and leave b at 0.
struct Sample {
    double time;
    double a, b;
};

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.3f", value);
    std::string out = text;
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

// Nothing is escaped, so names must not contain quotes or backslashes.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// JSON allows no comma after the last item; an empty list gives empty text.
std::string joined(const std::vector<std::string>& items, const std::string& indent) {
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) out += indent + items[i] + (i + 1 < items.size() ? ",\n" : "\n");
    return out;
}

std::vector<Sample> sampled(double length, double step, const std::function<Point(double)>& motion) {
    std::vector<Sample> samples;
    // The count is rounded and the last sample is put exactly at length. Length 1 with step 0.3
    // gives samples at 0, 0.3, 0.6 and 1. There are always at least two, so reduced can rely on a
    // first one.
    const int count = std::max(1, static_cast<int>(std::lround(length / step)));
    for (int i = 0; i <= count; ++i) {
        const double time = i == count ? length : i * step;
        const Point value = motion(time);
        samples.push_back({time, value.x, value.y});
    }
    return samples;
}

// Keeps the first and last samples and every one that a straight line between the kept neighbours misses.
std::vector<Sample> reduced(const std::vector<Sample>& samples, double tolerance, double maxStep) {
    std::vector<Sample> kept{samples.front()};
    std::size_t from = 0;
    for (std::size_t i = 1; i + 1 < samples.size(); ++i) {
        const Sample& start = samples[from];
        const Sample& end = samples[i + 1];
        // The limit applies from the last kept key to the candidate end. With 170, a steady turn
        // of 360 degrees sampled every 10 keeps 0, 170, 340 and 360. Only existing samples can be
        // kept, so step must be fine enough for fast turns.
        bool straight = std::abs(end.a - start.a) <= maxStep && std::abs(end.b - start.b) <= maxStep;
        // Every sample skipped since the last kept key is checked again, because a slow curve
        // could otherwise drift away through many small errors.
        for (std::size_t j = from + 1; straight && j <= i; ++j) {
            const double u = (samples[j].time - start.time) / (end.time - start.time);
            straight = std::abs(start.a + (end.a - start.a) * u - samples[j].a) <= tolerance &&
                       std::abs(start.b + (end.b - start.b) * u - samples[j].b) <= tolerance;
        }
        // The line to sample i + 1 fails, so sample i becomes the key and the next line starts
        // from it.
        if (!straight) {
            kept.push_back(samples[i]);
            from = i;
        }
    }
    if (samples.size() > 1) kept.push_back(samples.back());
    return kept;
}

using KeyWriter = std::function<std::string(const Sample&)>;

std::string timeline(const std::string& name, const std::vector<Sample>& keys, const KeyWriter& write) {
    std::vector<std::string> lines;
    for (const Sample& key : keys) lines.push_back("{ \"time\": " + number(key.time) + ", " + write(key) + " }");
    return quoted(name) + ": [\n" + joined(lines, "          ") + "        ]";
}

std::string boneTimelines(const BoneMotion& motion, double length, double step) {
    std::vector<std::string> parts;
    const KeyWriter xy = [](const Sample& k) { return "\"x\": " + number(k.a) + ", \"y\": " + number(k.b); };
    // Tolerances are in the units of each motion, hence 0.5 for positions but 0.004 for scale
    // factors. The limit of 1e9 in effect switches off the step check, which only rotation needs.
    if (motion.translate)
        parts.push_back(timeline("translate", reduced(sampled(length, step, motion.translate), 0.5, 1e9), xy));
    if (motion.rotate) {
        const auto angle = [&](double t) { return Point{motion.rotate(t), 0}; };
        parts.push_back(timeline("rotate", reduced(sampled(length, step, angle), 0.3, kMaxTurnBetweenKeys),
                                 [](const Sample& k) { return "\"angle\": " + number(k.a); }));
    }
    if (motion.scale) parts.push_back(timeline("scale", reduced(sampled(length, step, motion.scale), 0.004, 1e9), xy));
    return quoted(motion.bone) + ": {\n" + joined(parts, "        ") + "      }";
}

std::string slotTimelines(const SlotMotion& motion, double length, double step) {
    std::vector<std::string> parts;
    if (motion.alpha) {
        // Clamping keeps the value within two hex digits, which is all the buffer holds. An alpha
        // of 0.5 gives 127.5, rounded to 128 and written as 80. The tolerance of 3 is therefore in
        // steps of 255.
        const auto alpha = [&](double t) { return Point{std::round(std::clamp(motion.alpha(t), 0.0, 1.0) * 255), 0}; };
        parts.push_back(timeline("color", reduced(sampled(length, step, alpha), 3, 1e9), [](const Sample& k) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02x", static_cast<int>(k.a));
            return "\"color\": \"ffffff" + std::string(hex) + "\"";
        }));
    }
    if (!motion.attachments.empty()) {
        std::vector<std::string> lines;
        // Attachment changes are switches with no values in between, so they are written as given,
        // without sampling or reducing.
        for (const auto& [time, name] : motion.attachments)
            lines.push_back("{ \"time\": " + number(time) + ", \"name\": " + quoted(name) + " }");
        parts.push_back("\"attachment\": [\n" + joined(lines, "          ") + "        ]");
    }
    return quoted(motion.slot) + ": {\n" + joined(parts, "        ") + "      }";
}

std::string position(const Point& p) { return "\"x\": " + number(p.x) + ", \"y\": " + number(p.y); }

}  // namespace

std::string skeletonJson(const SkeletonDocument& document, double step) {
    std::vector<std::string> bones;
    // Bones keep the document's order, and Spine looks up a parent among the bones already read,
    // so parents must come before their children.
    for (const SkeletonBone& bone : document.bones)
        bones.push_back("{ \"name\": " + quoted(bone.name) +
                        (bone.parent.empty() ? "" : ", \"parent\": " + quoted(bone.parent)) + ", " +
                        position(bone.position) + " }");
    std::vector<std::string> slots;
    std::vector<std::string> skin;
    // Spine draws slots in the order listed, so this order also decides which picture lies on top.
    for (const SkeletonSlot& slot : document.slots) {
        slots.push_back("{ \"name\": " + quoted(slot.name) + ", \"bone\": " + quoted(slot.bone) +
                        ", \"attachment\": " + quoted(slot.attachment) + " }");
        std::vector<std::string> attachments;
        for (const SkeletonAttachment& a : document.attachments)
            if (a.slot == slot.name)
                attachments.push_back(quoted(a.name) + ": { " + position(a.position) + ", \"width\": " +
                                      number(a.width) + ", \"height\": " + number(a.height) + " }");
        skin.push_back(quoted(slot.name) + ": {\n" + joined(attachments, "        ") + "      }");
    }
    std::vector<std::string> boneMotions;
    for (const BoneMotion& motion : document.boneMotions)
        boneMotions.push_back(boneTimelines(motion, document.length, step));
    std::vector<std::string> slotMotions;
    for (const SlotMotion& motion : document.slotMotions)
        slotMotions.push_back(slotTimelines(motion, document.length, step));

    return "{\n  \"skeleton\": { \"spine\": \"3.8.99\" },\n  \"bones\": [\n" + joined(bones, "    ") +
           "  ],\n  \"slots\": [\n" + joined(slots, "    ") +
           "  ],\n  \"skins\": [\n    { \"name\": \"default\", \"attachments\": {\n" + joined(skin, "      ") +
           "    } }\n  ],\n  \"animations\": {\n    " + quoted(document.animationName) +
           ": {\n      \"bones\": {\n" + joined(boneMotions, "      ") + "      },\n      \"slots\": {\n" +
           joined(slotMotions, "      ") + "      }\n    }\n  }\n}\n";
}

}  // namespace assetgen
