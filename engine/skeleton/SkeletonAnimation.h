#pragma once
// A node that plays the animations of a skeleton file and its texture atlas (subset in README.md).
#include <map>
#include <memory>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/skeleton/TrackEntry.h"

namespace eng {

namespace detail {
class Atlas;
class SkeletonPose;
struct SkeletonData;
}  // namespace detail

class SkeletonAnimation : public Node {
public:
    // The skeleton of the JSON file with the atlas file's regions (both found through FileUtils), lengths and
    // positions times `scale`; null when either file is missing or broken or a page picture is missing.
    static SkeletonAnimation* createWithFiles(const std::string& skeletonFile, const std::string& atlasFile,
                                              float scale = 1);
    ~SkeletonAnimation() override;

    // Plays the named animation on the track from its start, replacing what played there; null (and the
    // track unchanged) for an unknown name or a negative track.
    TrackEntry* setAnimation(int trackIndex, const std::string& name, bool loop);
    // What plays on the track; null when nothing does.
    TrackEntry* getCurrent(int trackIndex) const;
    // Called when the animation of any track reaches its end, after the entry's own listener.
    void setCompleteListener(TrackEntry::CompleteListener listener);
    // Called when the entry's animation reaches its end: once, or at each loop's end when looping.
    void setTrackCompleteListener(TrackEntry* entry, TrackEntry::CompleteListener listener);

    // Moves every track on by dt and poses the skeleton; runs each frame while the node is running.
    void update(float dt) override;
    // Draws each slot's attachment, tinted by the slot colour and the node's displayed colour and opacity.
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    SkeletonAnimation();
    bool initWithFiles(const std::string& skeletonFile, const std::string& atlasFile, float scale);
    void reportCompletions(TrackEntry* entry, int count);
    // The setup pose, then each track from the lowest, setting what its animation keys.
    void pose();

    std::unique_ptr<detail::Atlas> _atlas;
    std::unique_ptr<detail::SkeletonData> _data;
    std::unique_ptr<detail::SkeletonPose> _pose;
    std::map<int, RefPtr<TrackEntry>> _tracks;
    TrackEntry::CompleteListener _completeListener;
};

}  // namespace eng
