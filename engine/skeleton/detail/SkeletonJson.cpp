/*
 * Builds skeleton data from JSON text, resolving names into indices and atlas regions as it goes.
 * Bones are read first, then slots, skins and animations, because each part looks up names from
 * those before it. A fault does not stop the walk at once: it clears a shared flag, the reading
 * goes on with fallback values or leaves that part, and the flag decides at the end whether any
 * data is handed out. Missing optional parts are no fault, while a value of the wrong type is.
 */
#include "engine/skeleton/detail/SkeletonJson.h"

#include <json/json.h>

#include <algorithm>
#include <cmath>

namespace eng {
namespace detail {

namespace {

// The null last argument drops the parser's messages; the caller learns only whether the text was
// read.
bool parseJson(const std::string& text, Json::Value& root) {
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    // The reader throws when nesting runs deeper than its stack limit; that is a broken file too.
    try {
        return reader->parse(text.data(), text.data() + text.size(), &root, nullptr);
    } catch (const Json::Exception&) {
        return false;
    }
}

// Walks the document, remembering the first fault; every read checks the value's type first, as
// jsoncpp throws on a mismatch.
class SkeletonReader {
public:
    SkeletonReader(const Atlas& atlas, float scale) : _atlas(atlas), _scale(scale) {}

    std::unique_ptr<SkeletonData> read(const Json::Value& root) {
        // Looking up a key in an array, string or number would throw, so the root must be an
        // object. A key missing from an object reads as null.
        if (!root.isObject()) return nullptr;
        readBones(root["bones"]);
        readSlots(root["slots"]);
        readSkins(root["skins"]);
        readAnimations(root["animations"]);
        if (!_ok) return nullptr;
        // Moves the data out, so a reader serves for one document.
        return std::make_unique<SkeletonData>(std::move(_data));
    }

private:
    // Passes the condition through; a false one marks the document as broken.
    bool check(bool condition) {
        if (!condition) _ok = false;
        return condition;
    }

    float number(const Json::Value& object, const char* key, float fallback) {
        const Json::Value& value = object[key];
        // A missing or null value quietly gives the fallback. A value of another type, or one not
        // finite as a float, gives it too but marks the document as broken.
        if (value.isNull() || !check(value.isNumeric() && std::isfinite(value.asFloat()))) return fallback;
        return value.asFloat();
    }

    std::string text(const Json::Value& object, const char* key, const std::string& fallback) {
        const Json::Value& value = object[key];
        if (value.isNull() || !check(value.isString())) return fallback;
        return value.asString();
    }

    // "rrggbbaa" into four values in 0..1.
    void colour(const Json::Value& object, const char* key, float* out) {
        // A missing colour is opaque white. "ff8000ff" gives 1, 128 / 255 (about 0.502), 0 and 1.
        std::string hex = text(object, key, "ffffffff");
        // Checked before the conversion, since stoi throws on text that has no digits to read. On
        // a fault `out` keeps what it held.
        if (!check(hex.size() == 8 && hex.find_first_not_of("0123456789abcdefABCDEF") == std::string::npos))
            return;
        for (int i = 0; i < 4; ++i)
            out[i] = static_cast<float>(std::stoi(hex.substr(i * 2, 2), nullptr, 16)) / 255;
    }

    // The index among the bones read so far, or -1 for an unknown name.
    int boneIndex(const std::string& name) const {
        for (size_t i = 0; i < _data.bones.size(); ++i) {
            if (_data.bones[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    int slotIndex(const std::string& name) const {
        for (size_t i = 0; i < _data.slots.size(); ++i) {
            if (_data.slots[i].name == name) return static_cast<int>(i);
        }
        return -1;
    }

    void readBones(const Json::Value& bones) {
        // Bones are the one required part: a skeleton without them is broken.
        if (!check(bones.isArray() && !bones.empty())) return;
        for (const Json::Value& entry : bones) {
            if (!check(entry.isObject())) return;
            SkeletonData::Bone bone;
            bone.name = text(entry, "name", "");
            std::string parent = text(entry, "parent", "");
            // Looks among earlier bones only, which keeps parents before their children. A bone
            // naming itself or a later bone gets -1 and fails the check below.
            bone.parent = parent.empty() ? -1 : boneIndex(parent);
            // The load scale applies to lengths and positions, not to angles or scale factors: at
            // a scale of 0.5, x 40 becomes 20 while scaleX stays as written.
            bone.x = number(entry, "x", 0) * _scale;
            bone.y = number(entry, "y", 0) * _scale;
            bone.rotation = number(entry, "rotation", 0);
            bone.scaleX = number(entry, "scaleX", 1);
            bone.scaleY = number(entry, "scaleY", 1);
            // Runs before the bone is added, so finding the name means that an earlier bone has
            // it. A faulty bone is still added, but read then returns null.
            check(!bone.name.empty() && boneIndex(bone.name) < 0 && (parent.empty() || bone.parent >= 0));
            _data.bones.push_back(std::move(bone));
        }
    }

    void readSlots(const Json::Value& slots) {
        if (slots.isNull()) return;
        if (!check(slots.isArray())) return;
        for (const Json::Value& entry : slots) {
            if (!check(entry.isObject())) return;
            SkeletonData::Slot slot;
            slot.name = text(entry, "name", "");
            // An unknown bone gives -1, which the check below turns into a fault; accepted slots
            // thus hold a valid index.
            slot.bone = boneIndex(text(entry, "bone", ""));
            colour(entry, "color", slot.colour);
            slot.attachment = text(entry, "attachment", "");
            check(!slot.name.empty() && slotIndex(slot.name) < 0 && slot.bone >= 0);
            _data.slots.push_back(std::move(slot));
        }
    }

    void readSkins(const Json::Value& skins) {
        if (skins.isNull()) return;
        if (!check(skins.isArray())) return;
        for (const Json::Value& skin : skins) {
            // Other skins are passed over without looking inside them, though each must be an
            // object.
            if (check(skin.isObject()) && text(skin, "name", "") == "default") {
                readDefaultSkin(skin["attachments"]);
            }
        }
    }

    void readDefaultSkin(const Json::Value& slots) {
        if (slots.isNull()) return;
        if (!check(slots.isObject())) return;
        for (const std::string& slotName : slots.getMemberNames()) {
            // Slots were read before the skins, so a name not found here is a fault, not a slot
            // still to come.
            int slot = slotIndex(slotName);
            const Json::Value& attachments = slots[slotName];
            if (!check(slot >= 0 && attachments.isObject())) return;
            for (const std::string& name : attachments.getMemberNames()) {
                const Json::Value& attachment = attachments[name];
                // No type means a region. Attachments of other types are left out without a fault,
                // so a file that has them still loads.
                if (check(attachment.isObject()) && text(attachment, "type", "region") == "region") {
                    _data.slots[slot].attachments[name] = regionAttachment(attachment, name);
                }
            }
        }
    }

    // The region is named by "path", else "name", else the attachment's key. The attachment's width and
    // height stand for the region's original size, of which the packed picture covers a part.
    SkeletonData::RegionAttachment regionAttachment(const Json::Value& attachment, const std::string& key) {
        SkeletonData::RegionAttachment result;
        result.region = _atlas.findRegion(text(attachment, "path", text(attachment, "name", key)));
        // The fallback of 0 makes a missing width or height fail the check below.
        float width = number(attachment, "width", 0) * _scale;
        float height = number(attachment, "height", 0) * _scale;
        // Returns before the region pointer is used. The unfinished result goes no further, as the
        // document is now marked as broken.
        if (!check(result.region != nullptr && width > 0 && height > 0)) return result;
        const Atlas::Region& region = *result.region;
        // Lengths per original pixel; the atlas reader accepts no original size of zero or less,
        // so the divisions hold.
        float perPixelX = width / region.original.width;
        float perPixelY = height / region.original.height;
        // The origin is the centre of the original picture. With width 50 for an original 100
        // pixels wide, one pixel is 0.5; a packed part 80 wide at offset 10 then starts at -25 + 5
        // = -20 and is 40 wide.
        result.area =
            Rect(-width / 2 + region.offset.x * perPixelX, -height / 2 + region.offset.y * perPixelY,
                 region.rect.size.width * perPixelX, region.rect.size.height * perPixelY);
        result.toBone =
            SkeletonData::placement(number(attachment, "x", 0) * _scale, number(attachment, "y", 0) * _scale,
                                    number(attachment, "rotation", 0), number(attachment, "scaleX", 1),
                                    number(attachment, "scaleY", 1));
        return result;
    }

    void readAnimations(const Json::Value& animations) {
        if (animations.isNull()) return;
        if (!check(animations.isObject())) return;
        for (const std::string& name : animations.getMemberNames()) {
            const Json::Value& entry = animations[name];
            if (!check(entry.isObject())) return;
            SkeletonData::Animation& animation = _data.animations[name];
            // Taken from the raw JSON, so keys of timelines that are not read below still count.
            animation.duration = latestTime(entry);
            readBoneTimelines(entry["bones"], animation);
            readSlotTimelines(entry["slots"], animation);
        }
    }

    // The latest key time anywhere in the animation, ignored timelines included, so that the length is the
    // one the animation was made with. A bone or slot may be named "time", so only numbers count.
    float latestTime(const Json::Value& value) {
        float latest = 0;
        if (value.isObject()) {
            const Json::Value& time = value["time"];
            if (time.isNumeric() && std::isfinite(time.asFloat())) latest = std::max(latest, time.asFloat());
        }
        if (value.isObject() || value.isArray()) {
            // Goes down through objects and arrays alike, so the layout of the timelines does not
            // matter. Strings and numbers among the children add 0.
            for (const Json::Value& child : value) latest = std::max(latest, latestTime(child));
        }
        return latest;
    }

    // Adds each key of the named list to the timeline, its values filled in by readKey(key, values).
    template <typename ReadKey>
    void readKeys(const Json::Value& timelines, const char* name, KeyframeTimeline& timeline,
                  ReadKey readKey) {
        const Json::Value& keys = timelines[name];
        // A bone or slot need not have every timeline; a missing one stays empty and sets nothing.
        if (keys.isNull()) return;
        if (!check(keys.isArray())) return;
        for (const Json::Value& key : keys) {
            if (!check(key.isObject())) return;
            // Room for the widest timeline, the four of a colour; addKey copies just as many as
            // the timeline holds.
            float values[4] = {0, 0, 0, 0};
            readKey(key, values);
            // Only "stepped" is read; every other curve plays as linear.
            const Json::Value& curve = key["curve"];
            bool stepped = curve.isString() && curve.asString() == "stepped";
            // A key without a time lies at 0. One earlier than the key before it is refused by
            // addKey and breaks the document, because sampling needs sorted times.
            check(timeline.addKey(number(key, "time", 0), values, stepped));
        }
    }

    void readBoneTimelines(const Json::Value& bones, SkeletonData::Animation& animation) {
        if (bones.isNull()) return;
        if (!check(bones.isObject())) return;
        for (const std::string& boneName : bones.getMemberNames()) {
            const Json::Value& timelines = bones[boneName];
            SkeletonData::BoneTimelines bone;
            bone.bone = boneIndex(boneName);
            // Leaves before the bone is used, so an index of -1 never reaches the animation.
            if (!check(bone.bone >= 0 && timelines.isObject())) return;
            // Each angle is moved by whole turns to lie within half a turn of the previous key, so that
            // the bone turns the shorter way between keys.
            float previousAngle = 0;
            // The first angle has no key before it and is kept as written.
            bool first = true;
            readKeys(timelines, "rotate", bone.rotate, [&](const Json::Value& key, float* values) {
                float angle = number(key, "angle", 0);
                // After 350, an angle of 10 gives round(-340 / 360) = -1 and becomes 370, so the
                // bone turns 20 degrees on instead of 340 back.
                if (!first) angle -= 360 * std::round((angle - previousAngle) / 360);
                // Remembers the moved angle, not the written one: a next key of 30 is compared
                // with 370 and becomes 390.
                values[0] = previousAngle = angle;
                first = false;
            });
            readKeys(timelines, "translate", bone.translate, [&](const Json::Value& key, float* values) {
                // Offsets are lengths, so they take the load scale like the bone positions they
                // are added to.
                values[0] = number(key, "x", 0) * _scale;
                values[1] = number(key, "y", 0) * _scale;
            });
            readKeys(timelines, "scale", bone.scale, [&](const Json::Value& key, float* values) {
                // Factors multiply the setup scale, so a missing one is 1, which leaves the bone's
                // size alone.
                values[0] = number(key, "x", 1);
                values[1] = number(key, "y", 1);
            });
            animation.bones.push_back(std::move(bone));
        }
    }

    void readSlotTimelines(const Json::Value& slots, SkeletonData::Animation& animation) {
        if (slots.isNull()) return;
        if (!check(slots.isObject())) return;
        for (const std::string& slotName : slots.getMemberNames()) {
            const Json::Value& timelines = slots[slotName];
            SkeletonData::SlotTimelines slot;
            slot.slot = slotIndex(slotName);
            if (!check(slot.slot >= 0 && timelines.isObject())) return;
            // Unlike the bone values, these are whole colours; a key without one is opaque white.
            readKeys(timelines, "color", slot.colour, [&](const Json::Value& key, float* values) {
                colour(key, "color", values);
            });
            // Attachment keys hold names, which cannot be blended, so they go into a plain list
            // and not a KeyframeTimeline.
            readAttachmentKeys(timelines["attachment"], slot);
            animation.slots.push_back(std::move(slot));
        }
    }

    void readAttachmentKeys(const Json::Value& keys, SkeletonData::SlotTimelines& slot) {
        if (keys.isNull()) return;
        if (!check(keys.isArray())) return;
        for (const Json::Value& key : keys) {
            if (!check(key.isObject())) return;
            // A missing or null name becomes empty, which hides the attachment from that time on.
            SkeletonData::AttachmentKey attachment{number(key, "time", 0), text(key, "name", "")};
            // Keeps this list in time order as addKey does for the others; equal times are
            // allowed.
            check(slot.attachment.empty() || attachment.time >= slot.attachment.back().time);
            slot.attachment.push_back(std::move(attachment));
        }
    }

    // The finished data points at regions inside this atlas, so the atlas must outlive the data
    // and not just the reader.
    const Atlas& _atlas;
    float _scale;
    // Once false it stays so; no later part can mend the document.
    bool _ok = true;
    SkeletonData _data;
};

}  // namespace

std::unique_ptr<SkeletonData> readSkeletonJson(const std::string& text, const Atlas& atlas, float scale) {
    Json::Value root;
    // Broken JSON and a well-formed document with a fault both end as null.
    if (!parseJson(text, root)) return nullptr;
    return SkeletonReader(atlas, scale).read(root);
}

}  // namespace detail
}  // namespace eng
