#pragma once
// One animation playing on a track of a SkeletonAnimation, from the set-animation call until it is replaced.
#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace eng {

class TrackEntry : public Ref {
public:
    // Called each time the entry's animation reaches its end.
    using CompleteListener = std::function<void(TrackEntry* entry)>;

    int getTrackIndex() const { return _trackIndex; }
    const std::string& getAnimationName() const { return _animationName; }
    bool isLoop() const { return _loop; }
    // The animation's length in seconds: its latest key.
    float getAnimationDuration() const { return _duration; }
    // Seconds played since the entry was set, every loop counted.
    double getTrackTime() const { return _trackTime; }
    // Seconds into the animation: wrapping round when looping, held at the end otherwise.
    float getAnimationTime() const;

private:
    friend class SkeletonAnimation;
    TrackEntry(int trackIndex, std::string animationName, float duration, bool loop);
    // Moves the time on by dt; returns how many times the animation reached its end meanwhile.
    int advance(float dt);

    int _trackIndex;
    std::string _animationName;
    float _duration;
    bool _loop;
    double _trackTime = 0;
    bool _completed = false;
    CompleteListener _completeListener;
};

}  // namespace eng
