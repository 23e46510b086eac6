#pragma once
// What panels and message boxes do alike: their veil, the spring and drop of the node that slides, and what
// they do when they open over a layer and leave it.

class TARVO_Layer;
namespace eng {
class ActionInterval;
class Node;
class Sprite;
struct Vec2;
}  // namespace eng

namespace tarvo_detail {

// The modal layer's back key on, its parent's off; a press in progress anywhere ends without firing.
void takeOverFromParent(TARVO_Layer* modal);
// The modal layer's back key off, its parent's on again unless another of its child layers holds it.
void handBackToParent(TARVO_Layer* modal);
// The grey veil over the whole window, added to the modal layer at its middle; null without its picture.
eng::Sprite* addVeil(TARVO_Layer* modal);
// The sound of a panel or box coming and going.
void playPanelSound();

// Seconds of the spring that brings the sliding node in when the layer opens.
constexpr float kSpringInSeconds = 1.0f;
// Period of that spring's elastic ease, unless the panel sets its own.
constexpr float kSpringPeriod = 0.4f;
// Moves the sliding node to its place in the seconds; it overshoots and swings back with the period.
eng::ActionInterval* springTo(const eng::Vec2& place, float seconds, float period);
// Stops the sliding node and drops it to its place below the window, then removes the modal layer.
void dropAndRemove(eng::Node* node, const eng::Vec2& below, eng::Node* modal);

}  // namespace tarvo_detail
