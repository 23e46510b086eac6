/*
 * Plays skeleton animations on numbered tracks and draws the result as textured quads, one for
 * each slot that shows something. Loading reads the atlas, then the skeleton, then builds a pose
 * from it, and the other methods rely on all three being there. Each update moves the tracks on,
 * reports the ends they reached and poses the skeleton afresh; draw then shows that pose.
 * Listeners run in the middle of an update and may change the tracks.
 */
#include "engine/skeleton/SkeletonAnimation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Create.h"
#include "engine/render/Renderer.h"
#include "engine/resources/FileUtils.h"
#include "engine/skeleton/detail/Atlas.h"
#include "engine/skeleton/detail/SkeletonJson.h"
#include "engine/skeleton/detail/SkeletonPose.h"

namespace eng {

namespace {

// Keeps the slash, so "ui/hero.atlas" gives "ui/". Without a slash, npos + 1 wraps to 0 and the
// folder is empty.
std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/') + 1); }

// Rounds to the nearest byte, so 0.5 of 255 gives 128; the clamp keeps a unit outside 0..1 from
// wrapping round in the cast.
uint8_t scaledChannel(float unit, uint8_t byte) {
    return static_cast<uint8_t>(std::clamp(std::lround(unit * byte), 0L, 255L));
}

}  // namespace

SkeletonAnimation* SkeletonAnimation::createWithFiles(const std::string& skeletonFile,
                                                      const std::string& atlasFile, float scale) {
    auto* node = new SkeletonAnimation();
    return autoreleaseIfInitialised(node, node->initWithFiles(skeletonFile, atlasFile, scale));
}

SkeletonAnimation::SkeletonAnimation() = default;

// Defined here because deleting the unique_ptr members needs the complete types, which the header
// only declares.
SkeletonAnimation::~SkeletonAnimation() = default;

bool SkeletonAnimation::initWithFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                      float scale) {
    FileUtils* files = FileUtils::getInstance();
    std::string atlasPath = files->fullPathForFilename(atlasFile);
    std::string skeletonPath = files->fullPathForFilename(skeletonFile);
    if (atlasPath.empty() || skeletonPath.empty() || !Node::init()) return false;
    // The skeleton data keeps plain pointers to the atlas regions, so the atlas is read first and
    // must live as long as the data.
    _atlas = detail::Atlas::read(files->getStringFromFile(atlasPath), folderOf(atlasPath));
    if (!_atlas) return false;
    _data = detail::readSkeletonJson(files->getStringFromFile(skeletonPath), *_atlas, scale);
    if (!_data) return false;
    _pose = std::make_unique<detail::SkeletonPose>(*_data);
    scheduleUpdate();
    return true;
}

TrackEntry* SkeletonAnimation::setAnimation(int trackIndex, const std::string& name, bool loop) {
    auto found = _data->animations.find(name);
    if (trackIndex < 0 || found == _data->animations.end()) return nullptr;
    RefPtr<TrackEntry> entry(new TrackEntry(trackIndex, name, found->second.duration, loop));
    entry->release();  // the handle is its one owner now
    _tracks[trackIndex] = entry;
    // Shows the new animation's first frame without waiting for the next update.
    pose();
    return entry.get();
}

TrackEntry* SkeletonAnimation::getCurrent(int trackIndex) const {
    auto found = _tracks.find(trackIndex);
    return found != _tracks.end() ? found->second.get() : nullptr;
}

void SkeletonAnimation::setCompleteListener(TrackEntry::CompleteListener listener) {
    _completeListener = std::move(listener);
}

void SkeletonAnimation::setTrackCompleteListener(TrackEntry* entry, TrackEntry::CompleteListener listener) {
    // The listener belongs to this entry, so playing the same animation again starts without one.
    if (entry != nullptr) entry->_completeListener = std::move(listener);
}

void SkeletonAnimation::update(float dt) {
    RefPtr<SkeletonAnimation> keepAlive(this);  // a listener may take this node out of its scene
    std::vector<RefPtr<TrackEntry>> playing;
    // A listener may call setAnimation, which changes _tracks and drops the old entry; the copied
    // list keeps both the loop and the entries valid. An entry set meanwhile first moves on in the
    // next update.
    for (const auto& track : _tracks) playing.push_back(track.second);
    for (const RefPtr<TrackEntry>& entry : playing) {
        // A listener of a lower track may have replaced this one already.
        if (getCurrent(entry->getTrackIndex()) == entry.get())
            reportCompletions(entry.get(), entry->advance(dt));
    }
    pose();
}

void SkeletonAnimation::reportCompletions(TrackEntry* entry, int count) {
    // One long frame can end a loop several times: 1.2 s on a fresh 0.5 s loop gives a count of 2.
    // The remaining reports are dropped once the entry is replaced.
    for (int i = 0; i < count && getCurrent(entry->getTrackIndex()) == entry; ++i) {
        // Copies, since either listener may replace the entry or the other listener.
        TrackEntry::CompleteListener own = entry->_completeListener;
        TrackEntry::CompleteListener any = _completeListener;
        if (own) own(entry);
        // Runs even if the entry's own listener has just replaced it; update still holds the
        // entry.
        if (any) any(entry);
    }
}

void SkeletonAnimation::pose() {
    _pose->setToSetupPose();
    for (const auto& track : _tracks) {
        const TrackEntry& entry = *track.second;
        // The lookup cannot miss, since setAnimation admits only names found in this map.
        _pose->apply(_data->animations.find(entry.getAnimationName())->second, entry.getAnimationTime());
    }
    _pose->updateWorldTransforms();
}

void SkeletonAnimation::draw(Renderer& renderer, const AffineTransform& transform) {
    const Color3B& tint = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    const std::vector<detail::SkeletonPose::Slot>& slots = _pose->getSlots();
    for (size_t i = 0; i < slots.size(); ++i) {
        const detail::SkeletonPose::Slot& slot = slots[i];
        const float* c = slot.colour;
        // Slot colour and node look multiply: a slot alpha of 0.5 at a node opacity of 200 draws
        // with 100.
        Color4B colour(scaledChannel(c[0], tint.r), scaledChannel(c[1], tint.g), scaledChannel(c[2], tint.b),
                       scaledChannel(c[3], opacity));
        if (slot.attachment == nullptr || colour.a == 0) continue;
        // Pose slots and data slots share their indices. The product below applies from the right:
        // attachment to bone, bone to skeleton, then skeleton to world.
        const AffineTransform& bone = _pose->getBones()[_data->slots[i].bone].world;
        const detail::Atlas::Region& region = *slot.attachment->region;
        renderer.drawTexturedQuad(region.texture.get(), region.rect, slot.attachment->area,
                                  transform * bone * slot.attachment->toBone, colour, false, false);
    }
}

}  // namespace eng
