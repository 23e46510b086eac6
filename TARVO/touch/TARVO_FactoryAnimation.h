#pragma once
// Ready-made animations run on the node the caller passes: card flips, shuffles, pulses, wobbles, delayed
// calls and a few showier effects (confetti, bounces, warps).
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Vec2.h"

namespace eng {
class FiniteTimeAction;
class Node;
}  // namespace eng

class TARVO_FactoryAnimation : public eng::Ref {
public:
    // A member function of a node that takes no argument.
    using NodeFunction = void (eng::Node::*)();
    // Turns `&Class::method` (Class derived from Node) into a NodeFunction.
    template <typename T>
    static NodeFunction nodeFunction(void (T::*method)()) {
        return static_cast<NodeFunction>(method);
    }

    // Tag of the little rotation, and of each confetti piece's flip.
    static constexpr int kTagLittleRotation = 556;
    static constexpr int kTagGlitterFlip = 123;

    // The process-wide factory, created on first use.
    static TARVO_FactoryAnimation* sharedInstance();

    // Turns the node over in 0.6 s, mirroring it horizontally; middle runs edge-on, end at the end.
    void runFlipSkew(eng::Node* node, eng::FiniteTimeAction* middle = nullptr, eng::FiniteTimeAction* end = nullptr);
    // After the delay, grows by the factor and back in 1.2 s; forever when repeat.
    void runZoomInOut(eng::Node* node, float delay, bool repeat = false, float factor = 1.05f);
    // After the delay, rocks to 8 and -8 degrees and ends at rotation 0; forever when repeat.
    void runRotationLeftRight(eng::Node* node, float delay, bool repeat = false);
    // Moves the nodes onto each other's positions in a random order in 0.8 s.
    void runShuffleCards(const std::vector<eng::Node*>& nodes);
    // The same for nodes that may still be on their way: places[i] is where node i lies or is heading, and
    // is then where it goes.
    void runShuffleCards(const std::vector<eng::Node*>& nodes, std::vector<eng::Vec2>& places);
    // The same through the window centre, in 1.6 s.
    void runShuffleCardsWithOrigin(const std::vector<eng::Node*>& nodes);
    void runShuffleCardsWithOrigin(const std::vector<eng::Node*>& nodes, std::vector<eng::Vec2>& places);
    // Calls the function on the node after the delay, unless the node has left the scene by then.
    void runFunctionAfter(float delay, NodeFunction function, eng::Node* node);
    // Plays an effect through the audio wrapper.
    void funcPlayEffect(const std::string& fileName);

    // A flip that zooms the node to 1.15 and back while it darkens and lightens; it ends facing front.
    void runFlipOrbit(eng::Node* node, eng::FiniteTimeAction* middle = nullptr, eng::FiniteTimeAction* end = nullptr);
    // Bobs up by height and rocks by the angle over the duration (4.6 to 4.9 s when not given).
    void runLittleRotationAnimation(eng::Node* node, float angle, float height, float duration, bool repeat);
    void runLittleRotationAnimation(eng::Node* node, float angle, float height, bool repeat);
    // Sways sideways by the distance and back, forever, at a random pace.
    void runLittleTranslationAnimation(eng::Node* node, float distance);
    // Blinks twice in 1.2 s and ends hidden; a tag above 0 goes on the action.
    void runFlashAnimation(eng::Node* node, int tag = 0);
    // Drops the node from above the window onto the target with a bounce, or with a back easing.
    void runBouncingIn(eng::Node* node, int direction, const eng::Vec2& target);
    void runAnimIn(eng::Node* node, int direction, const eng::Vec2& target);
    // Moves the node out of the window towards the direction (0 up, 1 down, 2 right, 3 left), then calls
    // the function on the target node when both are given.
    void runAnimOut(eng::Node* node, int direction, float duration, NodeFunction function, eng::Node* target);
    // Fades to 50 while halving the scale, or to 255 while doubling it.
    void runZoomFadeOut(eng::Node* node);
    void runZoomFadeIn(eng::Node* node);
    // Grows the node, flings it about the window and brings it back.
    void runWinAnimation(eng::Node* node);
    // Rings ripple out from the window centre over the node for 2 s.
    void runRippple3d(eng::Node* node);
    // After the delay, horizontal waves run through the node for the duration; forever when repeat.
    void runWaveAnimation(eng::Node* node, float delay, int waves, float amplitude, float duration,
                          bool repeat = false);
    // After the delay, the node ripples like a liquid for the duration, then rests for the delay again.
    void runLiquidAnimation(eng::Node* node, float delay, float duration, bool repeat = false);
    // Confetti rains over the window from the node: 200 pieces, or 800 for the long one.
    void runGlitter(eng::Node* node);
    void runLongGlitter(eng::Node* node);
    // Ends a confetti piece.
    void stopGlitter(eng::Node* piece);

private:
    TARVO_FactoryAnimation() = default;

    static TARVO_FactoryAnimation* m_pointerFactoryAnimation;
};
