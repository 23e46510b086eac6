#pragma once
// What a scroll view tells its owner: the content moved or was zoomed.

namespace eng {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;

    // The content offset changed (a drag, a fling frame, a bounce frame or a set offset).
    virtual void scrollViewDidScroll(ScrollView* view) { (void)view; }
    // The zoom scale changed.
    virtual void scrollViewDidZoom(ScrollView* view) { (void)view; }
};

}  // namespace eng
