#pragma once
// What panels and message boxes do alike: their veil, and what they do when they open over a layer and leave it.

class TARVO_Layer;
namespace eng {
class Sprite;
}

namespace tarvo_detail {

// The modal layer's back key on, its parent's off; a press in progress anywhere ends without firing.
void takeOverFromParent(TARVO_Layer* modal);
// The modal layer's back key off, its parent's on again.
void handBackToParent(TARVO_Layer* modal);
// The grey veil over the whole window, added to the modal layer at its middle; null without its picture.
eng::Sprite* addVeil(TARVO_Layer* modal);
// The sound of a panel or box coming and going.
void playPanelSound();

}  // namespace tarvo_detail
