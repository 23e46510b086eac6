/*
 * Builds ready-made motions for nodes: card flips, shuffles, pulses, entrances and exits, picture
 * warps and falling confetti. A call composes timed steps into one action and hands it to the
 * node, so it returns at once while the motion plays over the following frames. Rest scales and
 * start positions are read at the moment of the call, so an effect started while another is still
 * scaling or moving the node takes the half-way value as its rest. The flips and shuffles also
 * start a sound through the shared audio wrapper.
 */
#include "TARVO/touch/TARVO_FactoryAnimation.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/detail/GridWarp.h"
#include "engine/base/Random.h"
#include "engine/render/Sprite.h"
#include "engine/time/Director.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/FadeTo.h"
#include "engine/time/actions/Hide.h"
#include "engine/time/actions/MoveBy.h"
#include "engine/time/actions/MoveTo.h"
#include "engine/time/actions/RepeatForever.h"
#include "engine/time/actions/RotateBy.h"
#include "engine/time/actions/RotateTo.h"
#include "engine/time/actions/ScaleTo.h"
#include "engine/time/actions/Sequence.h"
#include "engine/time/actions/Show.h"
#include "engine/time/actions/SkewTo.h"
#include "engine/time/actions/Spawn.h"
#include "engine/time/actions/TintBy.h"
#include "engine/time/easing/EaseBackIn.h"
#include "engine/time/easing/EaseBounceOut.h"
#include "engine/time/easing/EaseIn.h"
#include "engine/time/easing/EaseInOut.h"
#include "engine/time/easing/EaseOut.h"
#include "engine/time/easing/EaseSineInOut.h"
#include "engine/widgets/SpriteBatchNode.h"

using eng::Vec2;

namespace {

// Seconds of one half, so a flip takes 0.6 s plus whatever its middle and end steps last.
constexpr float kFlipHalf = 0.3f;
constexpr float kFlipRate = 1.8f;
// Taken from each colour channel at the darkest point: a channel at 255 falls to 55 and comes
// back.
constexpr int kFlipDarken = 200;
constexpr float kOrbitZoom = 1.15f;
constexpr float kShuffleMove = 0.8f;
constexpr int kGlitterZOrder = 103;
const char* const kGlitterPicture = "coriandoli2.png";

eng::ActionInterval* easeInOut(eng::ActionInterval* action, float rate) { return eng::EaseInOut::create(action, rate); }

eng::ActionInterval* sine(eng::ActionInterval* action) { return eng::EaseSineInOut::create(action); }

// The action itself, or the action forever.
eng::Action* foreverIf(bool repeat, eng::ActionInterval* action) {
    // The cast gives both arms of the conditional one type. An endless repeat cannot be a step of
    // a Sequence, so this wraps a finished sequence and returns a plain Action.
    return repeat ? static_cast<eng::Action*>(eng::RepeatForever::create(action)) : action;
}

const eng::Size& winSize() { return eng::Director::getInstance()->getWinSize(); }

Vec2 randomWindowPoint() { return Vec2(winSize().width * eng::Random::unit(), winSize().height * eng::Random::unit()); }

// The four steps of a flip around the two halves the caller supplies.
eng::Sequence* flipSequence(eng::ActionInterval* firstHalf, eng::FiniteTimeAction* middle,
                            eng::ActionInterval* secondHalf, eng::FiniteTimeAction* end) {
    // Null middle and end steps are left out rather than passed on, so callers may omit either;
    // the two halves are required.
    std::vector<eng::FiniteTimeAction*> steps{firstHalf};
    if (middle != nullptr) steps.push_back(middle);
    steps.push_back(secondHalf);
    if (end != nullptr) steps.push_back(end);
    return eng::Sequence::create(steps);
}

std::vector<Vec2> positionsOf(const std::vector<eng::Node*>& nodes) {
    std::vector<Vec2> positions;
    for (eng::Node* node : nodes) positions.push_back(node->getPosition());
    return positions;
}

// Deals the nodes onto their places in a uniformly random order, each place then holding where its node
// goes; move builds each node's action.
template <typename MakeMove>
void dealOntoPlaces(const std::vector<eng::Node*>& nodes, std::vector<Vec2>& places, MakeMove move) {
    // With lists of unequal length only the common part is dealt; the surplus nodes or places stay
    // as they are.
    const size_t count = std::min(nodes.size(), places.size());
    std::vector<size_t> remaining(count);
    std::iota(remaining.begin(), remaining.end(), 0);
    // Targets come from this copy because places is overwritten inside the loop. Example with
    // nodes 0, 1, 2 at A, B, C and draws 2, 0, 0: node 2 goes to A, node 0 to B, node 1 to C, and
    // places ends as B, C, A.
    const std::vector<Vec2> old = places;
    for (size_t i = 0; i < count; ++i) {
        // remaining holds count - i entries, at least one here, so the modulo never divides by
        // zero.
        size_t drawn = eng::Random::engine()() % remaining.size();
        size_t node = remaining[drawn];
        nodes[node]->runAction(move(old[i]));
        places[node] = old[i];
        // Dropping the drawn index makes each node move exactly once and fills each place once.
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

// One band of confetti pieces: where it is cut from the picture and how large its pieces are.
constexpr float kPi = 3.14159265f;
// The largest shift of a point, reached only near the centre because the ripple damps it with
// distance.
constexpr float kRippleAmplitude = 24;
constexpr float kLiquidAmplitude = 8;

// The phase of a warp with the given number of waves over the effect.
float wavePhase(float progress, float waves) { return progress * kPi * waves * 2; }

// Rings that run out from the centre and fade towards the radius.
tarvo_detail::WarpFunction ripple(const Vec2& centre, float radius, float waves) {
    return [centre, radius, waves](const Vec2& point, float progress) {
        Vec2 away = point - centre;
        float distance = std::sqrt(away.x * away.x + away.y * away.y);
        // The centre has no direction to be pushed in and would divide by zero below. Points from
        // the radius outwards stay still, which joins smoothly because the push has already faded
        // to zero there.
        if (distance >= radius || distance == 0) return Vec2();
        float rate = (radius - distance) / radius;
        // Squaring the rate makes the rings fade quickly: half-way to the radius the rate is 0.5
        // and the push at most 24 * 0.25 = 6. The factor 0.1 puts neighbouring crests about 63
        // units apart.
        float push = std::sin(wavePhase(progress, waves) + distance * 0.1f) * kRippleAmplitude * rate * rate;
        return Vec2(away.x / distance * push, away.y / distance * push);
    };
}

// Waves that shift rows sideways.
tarvo_detail::WarpFunction horizontalWaves(float waves, float amplitude) {
    return [waves, amplitude](const Vec2& point, float progress) {
        // The shift depends on y alone, so a row moves as one piece. A whole number of waves
        // brings the phase back to its start, so the first and last shapes match.
        return Vec2(std::sin(wavePhase(progress, waves) + point.y * 0.01f) * amplitude, 0);
    };
}

// Waves in both directions.
tarvo_detail::WarpFunction liquid(float waves, float amplitude) {
    return [waves, amplitude](const Vec2& point, float progress) {
        float phase = wavePhase(progress, waves);
        // Each axis is shifted by its own coordinate, so the picture stretches and squeezes along
        // both instead of shearing as in horizontalWaves.
        return Vec2(std::sin(phase + point.x * 0.01f) * amplitude, std::sin(phase + point.y * 0.01f) * amplitude);
    };
}

struct GlitterBand {
    // The running total at which the band stops, not its own count: ends of 80, 160 and 200 give
    // 80, 80 and 40 pieces.
    int endPiece;
    // Left edge of the cut in the picture, before the division by the cut's divisor.
    float cutX;
    // The largest size of the band; a random part of sizeSpread is taken off it, so 0.35 with 0.07
    // gives 0.28 to 0.35.
    float sizeBase;
    float sizeSpread;
};

// The rectangle cut from the picture, shared by the bands; only its x differs between them.
struct GlitterCut {
    float divisor;  // the cut's x shrinks by it
    float width;
    float height;
};

// Confetti cut from one picture falls from above the window, in a sprite batch added to the node.
void rainConfetti(eng::Node* node, const GlitterBand (&bands)[3], const GlitterCut& cut) {
    // The last band's end is the total, so the bands must be listed with rising endPiece.
    const int pieces = bands[2].endPiece;
    eng::SpriteBatchNode* batch = eng::SpriteBatchNode::create(kGlitterPicture, static_cast<size_t>(pieces));
    // Without the picture there is no rain, and the node is left untouched.
    if (batch == nullptr) return;
    eng::Texture2D* picture = batch->getTexture();
    node->addChild(batch, kGlitterZOrder);
    const eng::Size& window = winSize();
    int piece = 0;
    for (const GlitterBand& band : bands) {
        // piece carries on from the previous band instead of restarting, which is what makes
        // endPiece a running total.
        for (; piece < band.endPiece; ++piece) {
            // A sprite batch draws its children from one texture, so each piece is cut from the
            // batch's own picture.
            eng::Sprite* confetto = eng::Sprite::createWithTexture(
                picture, eng::Rect(band.cutX / cut.divisor, 0, cut.width, cut.height));
            float size = band.sizeBase - eng::Random::unit() * band.sizeSpread;
            // Heights from 1 to 3.5 windows stagger the arrival, so the pieces do not come in as
            // one row.
            Vec2 start(window.width * eng::Random::unit() - 20, window.height * (1 + 2.5f * eng::Random::unit()));
            confetto->setPosition(start);
            confetto->setRotation(360 * eng::Random::unit());
            confetto->setScale(1.5f * size);
            batch->addChild(confetto);

            // Falling 1.1 times the start height ends below the bottom edge whatever the start:
            // from 768 the piece stops between about -77 and -157. The sideways drift is up to 80
            // either way.
            Vec2 fall(160 * eng::Random::unit() - 80, -1.1f * start.y - 80 * eng::Random::unit());
            // The fall lasts 4 to 6 s whatever the height, so higher pieces fall faster. Its last
            // step removes the very piece that runs it.
            confetto->runAction(eng::Sequence::create(
                eng::MoveBy::create(4 + 2 * eng::Random::unit(), fall),
                eng::CallFunc::create([confetto] { TARVO_FactoryAnimation::sharedInstance()->stopGlitter(confetto); })));
            float flipTime = 1.2f - 0.3f * eng::Random::unit();
            // Running the x scale through zero to its negative and back makes the flat piece look
            // as if it turns over. Both ends have the size set above, so the loop has no jump.
            eng::Action* flip = eng::RepeatForever::create(
                eng::Sequence::create(eng::ScaleTo::create(flipTime, -1.5f * size, 1.5f * size),
                                      eng::ScaleTo::create(flipTime, 1.5f * size, 1.5f * size)));
            // The flip never ends by itself; the tag lets stopGlitter find it.
            flip->setTag(TARVO_FactoryAnimation::kTagGlitterFlip);
            confetto->runAction(flip);
        }
    }
}

}  // namespace

TARVO_FactoryAnimation* TARVO_FactoryAnimation::m_pointerFactoryAnimation = nullptr;

TARVO_FactoryAnimation* TARVO_FactoryAnimation::sharedInstance() {
    // Created at the first call; the check takes no lock, so calls belong on one thread.
    if (m_pointerFactoryAnimation == nullptr) m_pointerFactoryAnimation = new TARVO_FactoryAnimation();
    return m_pointerFactoryAnimation;
}

void TARVO_FactoryAnimation::runFlipSkew(eng::Node* node, eng::FiniteTimeAction* middle, eng::FiniteTimeAction* end) {
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    // The tint is relative, so its reverse in the second half adds back exactly what this one
    // took.
    eng::TintBy* darken = eng::TintBy::create(kFlipHalf, -kFlipDarken, -kFlipDarken, -kFlipDarken);
    // The width shrinks to zero while the node skews and darkens. The middle step runs at that
    // moment, so a change of picture made there is not seen.
    auto* firstHalf = eng::Spawn::create(easeInOut(eng::ScaleTo::create(kFlipHalf, 0, sy), kFlipRate),
                                         easeInOut(eng::SkewTo::create(kFlipHalf, 0, 15), kFlipRate),
                                         easeInOut(darken, kFlipRate));
    // The node opens again mirrored: a scale of 1 goes to 0 and then to -1. The next flip reads -1
    // as its start and ends at 1, so two flips restore the original.
    auto* secondHalf = eng::Spawn::create(easeInOut(eng::ScaleTo::create(kFlipHalf, -sx, sy), kFlipRate),
                                          easeInOut(eng::SkewTo::create(kFlipHalf, 0, 0), kFlipRate),
                                          easeInOut(darken->reverse(), kFlipRate));
    node->runAction(flipSequence(firstHalf, middle, secondHalf, end));
    funcPlayEffect("flipcard.mp3");
}

void TARVO_FactoryAnimation::runZoomInOut(eng::Node* node, float delay, bool repeat, float factor) {
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    // The delay is part of the repeated sequence, so it comes before each pulse: a delay of 2
    // gives a cycle of 3.2 s.
    auto* pulse = eng::Sequence::create(eng::DelayTime::create(delay),
                                        easeInOut(eng::ScaleTo::create(0.6f, sx * factor, sy * factor), 2.0f),
                                        easeInOut(eng::ScaleTo::create(0.6f, sx, sy), 2.0f));
    node->runAction(foreverIf(repeat, pulse));
}

void TARVO_FactoryAnimation::runRotationLeftRight(eng::Node* node, float delay, bool repeat) {
    // The angles are absolute, so the wobble swings around 0 and ends upright whatever rotation
    // the node had. The middle swing covers 16 degrees instead of 8 and so gets twice the time.
    auto* wobble = eng::Sequence::create(eng::DelayTime::create(delay),
                                         eng::EaseIn::create(eng::RotateTo::create(0.4f, 8), 2.0f),
                                         eng::EaseOut::create(eng::RotateTo::create(0.8f, -8), 2.0f),
                                         eng::EaseIn::create(eng::RotateTo::create(0.4f, 0), 2.0f));
    node->runAction(foreverIf(repeat, wobble));
}

void TARVO_FactoryAnimation::runShuffleCards(const std::vector<eng::Node*>& nodes) {
    // The places are where the nodes stand now. To shuffle again before the moves have finished,
    // use the overload with a kept list, since positions read in mid-move would become the new
    // places.
    std::vector<Vec2> places = positionsOf(nodes);
    runShuffleCards(nodes, places);
}

void TARVO_FactoryAnimation::runShuffleCards(const std::vector<eng::Node*>& nodes, std::vector<Vec2>& places) {
    // places holds the new layout as soon as this returns, while the nodes need another 0.8 s to
    // get there. Entry i must be the place of node i.
    dealOntoPlaces(nodes, places, [](const Vec2& position) { return eng::MoveTo::create(kShuffleMove, position); });
    funcPlayEffect("shuffling.mp3");
}

void TARVO_FactoryAnimation::runShuffleCardsWithOrigin(const std::vector<eng::Node*>& nodes) {
    std::vector<Vec2> places = positionsOf(nodes);
    runShuffleCardsWithOrigin(nodes, places);
}

void TARVO_FactoryAnimation::runShuffleCardsWithOrigin(const std::vector<eng::Node*>& nodes,
                                                       std::vector<Vec2>& places) {
    // MoveTo works in the parent's coordinates, so this is the middle of the window only for nodes
    // whose parent shares the window's origin and scale.
    Vec2 centre(winSize().width / 2, winSize().height / 2);
    dealOntoPlaces(nodes, places, [centre](const Vec2& position) {
        // The nodes gather in the centre before they part, so the whole deal takes 1.6 s, twice
        // the plain shuffle.
        return eng::Sequence::create(easeInOut(eng::MoveTo::create(kShuffleMove, centre), 2.0f),
                                     easeInOut(eng::MoveTo::create(kShuffleMove, position), 2.0f));
    });
    funcPlayEffect("shuffling.mp3");
}

void TARVO_FactoryAnimation::runFunctionAfter(float delay, NodeFunction function, eng::Node* node) {
    // The wait is an action of the node itself, so stopping the node's actions also cancels the
    // call.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(delay),
                                          eng::CallFunc::create([node, function] { (node->*function)(); })));
}

void TARVO_FactoryAnimation::funcPlayEffect(const std::string& fileName) {
    TARVO_AudioEngine::sharedInstance()->playEffect(fileName);
}

void TARVO_FactoryAnimation::runFlipOrbit(eng::Node* node, eng::FiniteTimeAction* middle, eng::FiniteTimeAction* end) {
    // The engine has no orbit camera: the turn is not drawn, the zoom and the darkening carry the flip.
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    eng::TintBy* darken = eng::TintBy::create(kFlipHalf, -kFlipDarken, -kFlipDarken, -kFlipDarken);
    // The node swells to 1.15 times its size and darkens. Its width never reaches zero, so only
    // the darkness covers a change made by the middle step.
    auto* firstHalf = eng::Spawn::create(
        easeInOut(eng::ScaleTo::create(kFlipHalf, sx * kOrbitZoom, sy * kOrbitZoom), kFlipRate),
        easeInOut(darken, kFlipRate));
    // Returns to the original scale with its sign unchanged, so this flip, unlike runFlipSkew,
    // does not leave the node mirrored.
    auto* secondHalf = eng::Spawn::create(easeInOut(eng::ScaleTo::create(kFlipHalf, sx, sy), kFlipRate),
                                          easeInOut(darken->reverse(), kFlipRate));
    node->runAction(flipSequence(firstHalf, middle, secondHalf, end));
    funcPlayEffect("flipcard.mp3");
}

void TARVO_FactoryAnimation::runLittleRotationAnimation(eng::Node* node, float angle, float height, float duration,
                                                        bool repeat) {
    // Up and down by the same amount: the moves are relative and cancel out, so repeats do not
    // drift.
    auto* bob = eng::Sequence::create(sine(eng::MoveBy::create(duration / 2, Vec2(0, height))),
                                      sine(eng::MoveBy::create(duration / 2, Vec2(0, -height))));
    // Rocks to the angle and back twice during one bob. With a duration of 4 the bob takes 2 s
    // each way and each turn 1 s, so both end together. Stopping the action part-way leaves the
    // node shifted and turned.
    auto* rock = eng::Sequence::create(sine(eng::RotateBy::create(duration / 4, angle)),
                                       sine(eng::RotateBy::create(duration / 4, -angle)),
                                       sine(eng::RotateBy::create(duration / 4, angle)),
                                       sine(eng::RotateBy::create(duration / 4, -angle)));
    eng::Action* action = foreverIf(repeat, eng::Spawn::create(bob, rock));
    // The tag goes on the outermost action, the one the node runs, so that stopping by tag ends
    // bob and rock together.
    action->setTag(kTagLittleRotation);
    node->runAction(action);
}

void TARVO_FactoryAnimation::runLittleRotationAnimation(eng::Node* node, float angle, float height, bool repeat) {
    // Between 4.60 and 4.90 s, drawn for each call, so nodes started together slowly fall out of
    // step.
    float duration = static_cast<float>(eng::Random::engine()() % 31 + 460) / 100;
    runLittleRotationAnimation(node, angle, height, duration, repeat);
}

void TARVO_FactoryAnimation::runLittleTranslationAnimation(eng::Node* node, float distance) {
    // One way takes 2.80 to 3.95 s, drawn for each call, so neighbours do not sway in unison.
    float half = static_cast<float>(eng::Random::engine()() % 231 + 560) / 200;
    node->runAction(eng::RepeatForever::create(
        eng::Sequence::create(sine(eng::MoveBy::create(half, Vec2(distance, 0))),
                              sine(eng::MoveBy::create(half, Vec2(-distance, 0))))));
}

void TARVO_FactoryAnimation::runFlashAnimation(eng::Node* node, int tag) {
    // Visible twice for 0.2 s with a gap between, and hidden at the end: a caller that wants the
    // node back must show it.
    auto* flash = eng::Sequence::create(eng::Show::create(), eng::DelayTime::create(0.2f), eng::Hide::create(),
                                        eng::DelayTime::create(0.2f), eng::Show::create(),
                                        eng::DelayTime::create(0.2f), eng::Hide::create());
    // Zero or a negative tag leaves the action with its default tag.
    if (tag > 0) flash->setTag(tag);
    node->runAction(flash);
}

void TARVO_FactoryAnimation::runBouncingIn(eng::Node* node, int, const Vec2& target) {
    // The node jumps above the top edge at once, losing its old position, so it is already out of
    // view during the delay. The unnamed int has no effect.
    node->setPosition(winSize().width / 2, winSize().height + node->getBoundingBox().size.height);
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                          eng::EaseBounceOut::create(eng::MoveTo::create(0.7f, target))));
}

void TARVO_FactoryAnimation::runAnimIn(eng::Node* node, int, const Vec2& target) {
    node->setPosition(winSize().width / 2, winSize().height + node->getBoundingBox().size.height);
    // This easing first draws back, so the node rises a little before it drops to the target,
    // where runBouncingIn bounces on arrival instead.
    node->runAction(eng::Sequence::create(eng::DelayTime::create(0.2f),
                                          eng::EaseBackIn::create(eng::MoveTo::create(0.7f, target))));
}

void TARVO_FactoryAnimation::runAnimOut(eng::Node* node, int direction, float duration, NodeFunction function,
                                        eng::Node* target) {
    const eng::Size& window = winSize();
    float halfHeight = node->getBoundingBox().size.height / 2;
    // Indexed by direction: 0 up, 1 down, 2 right, 3 left. The sideways exits lie two window
    // widths from the middle on either side, 0.5 + 2 = 2.5 and 0.5 - 2 = -1.5.
    Vec2 destinations[] = {
        Vec2(window.width / 2, window.height + halfHeight),
        Vec2(window.width / 2, -halfHeight),
        Vec2(window.width * 2.5f, window.height / 2),
        Vec2(window.width * -1.5f, window.height / 2),
    };
    // A direction outside 0 to 3 leaves by the top instead of reading past the array.
    Vec2 destination = direction >= 0 && direction < 4 ? destinations[direction] : destinations[0];
    std::vector<eng::FiniteTimeAction*> steps{eng::EaseBackIn::create(eng::MoveTo::create(duration, destination))};
    if (function != nullptr && target != nullptr) {
        // Runs once the node has arrived outside. The target is held as a bare pointer, so it must
        // live until then.
        steps.push_back(eng::CallFunc::create([target, function] { (target->*function)(); }));
    }
    node->runAction(eng::Sequence::create(steps));
}

void TARVO_FactoryAnimation::runZoomFadeOut(eng::Node* node) {
    // The fade stops at 50, so the node stays faintly visible at half its size. The scaling is
    // done after 0.6 s, the whole after 0.8 s.
    node->runAction(eng::Spawn::create(easeInOut(eng::FadeTo::create(0.8f, 50), 2.0f),
                                       easeInOut(eng::ScaleTo::create(0.6f, node->getScaleX() / 2,
                                                                      node->getScaleY() / 2),
                                                 2.0f)));
}

void TARVO_FactoryAnimation::runZoomFadeIn(eng::Node* node) {
    // Doubles whatever scale the node has now, so it undoes runZoomFadeOut only once that has
    // finished: 1 to 0.5 and back to 1. On a node at rest it ends at twice the size.
    node->runAction(eng::Spawn::create(easeInOut(eng::FadeTo::create(0.8f, 255), 2.0f),
                                       easeInOut(eng::ScaleTo::create(0.6f, node->getScaleX() * 2,
                                                                      node->getScaleY() * 2),
                                                 2.0f)));
}

void TARVO_FactoryAnimation::runWinAnimation(eng::Node* node) {
    float sx = node->getScaleX();
    float sy = node->getScaleY();
    // Kept so that the last move brings the node back to where it began.
    Vec2 start = node->getPosition();
    Vec2 centre(winSize().width / 2, winSize().height / 2);
    auto move = [](const Vec2& to) { return easeInOut(eng::MoveTo::create(0.2f, to), 2.0f); };
    // The random points are drawn here, while the sequence is built. Six moves of 0.2 s between
    // two scalings of 0.5 s make 2.2 s in all.
    node->runAction(eng::Sequence::create(
        eng::ScaleTo::create(0.5f, sx * 1.33f, sy * 1.33f), move(randomWindowPoint()), move(randomWindowPoint()),
        move(centre), move(randomWindowPoint()), move(randomWindowPoint()), move(start),
        eng::ScaleTo::create(0.5f, sx, sy)));
}

void TARVO_FactoryAnimation::runRippple3d(eng::Node* node) {
    Vec2 centre(winSize().width / 2, winSize().height / 2);
    // Four waves in two seconds within a radius of half the window's height. The easing bends the
    // progress given to the warp, so the rings start and stop slowly.
    node->runAction(easeInOut(
        tarvo_detail::GridWarpAction::create(2.0f, 32, 24, ripple(centre, winSize().height / 2, 4)), 2.0f));
}

void TARVO_FactoryAnimation::runWaveAnimation(eng::Node* node, float delay, int waves, float amplitude,
                                              float duration, bool repeat) {
    // The delay is repeated along with the wave, so a repeating wave pauses before each run.
    auto* wave = eng::Sequence::create(
        eng::DelayTime::create(delay),
        tarvo_detail::GridWarpAction::create(duration, 15, 10,
                                             horizontalWaves(static_cast<float>(waves), amplitude)));
    node->runAction(foreverIf(repeat, wave));
}

void TARVO_FactoryAnimation::runLiquidAnimation(eng::Node* node, float delay, float duration, bool repeat) {
    // The delay stands on both sides, so repeated flows are two delays apart: a delay of 1 and a
    // duration of 3 make a cycle of 5 s.
    auto* flow = eng::Sequence::create(eng::DelayTime::create(delay),
                                       tarvo_detail::GridWarpAction::create(duration, 32, 24, liquid(1, kLiquidAmplitude)),
                                       eng::DelayTime::create(delay));
    node->runAction(foreverIf(repeat, flow));
}

void TARVO_FactoryAnimation::runGlitter(eng::Node* node) {
    // Bands of 80, 80 and 40 pieces, each larger than the one before. The divisor 1 uses the cut
    // positions as they stand.
    const GlitterBand bands[] = {{80, 85.33f, 0.35f, 0.07f}, {160, 42.67f, 0.425f, 0.085f}, {200, 0, 0.5f, 0.1f}};
    rainConfetti(node, bands, GlitterCut{1, 32, 27});
}

void TARVO_FactoryAnimation::runLongGlitter(eng::Node* node) {
    // Four times the pieces of runGlitter in the same proportions. Start heights and fall times
    // have the same ranges, so the rain is denser.
    const GlitterBand bands[] = {{320, 85.33f, 0.35f, 0.07f}, {640, 42.67f, 0.425f, 0.085f}, {800, 0, 0.5f, 0.1f}};
    // Fits the cut to the window's height. At 768, k is 1 and the cut is 128 / 4 = 32 by 27, as in
    // runGlitter; at 1536, k is 0.5, the cut about 36.6 by 54 and its x doubled.
    float k = 768 / winSize().height;
    rainConfetti(node, bands, GlitterCut{k, 128 / (k + 3), 27 / k});
}

void TARVO_FactoryAnimation::stopGlitter(eng::Node* piece) {
    // The endless flip is stopped before the piece leaves its parent. The removal comes last
    // because the parent may hold the last reference, so the piece must not be used after it.
    piece->stopActionByTag(kTagGlitterFlip);
    piece->removeFromParentAndCleanup(true);
}
