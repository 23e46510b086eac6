// The pieces: taken from the tray, dragged, snapped into their silhouettes or placed freely, lifted again.
#include <algorithm>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "TARVO/touch/TARVO_ScrollTouchObject.h"
#include "TARVO/touch/TARVO_ScrollViewLayer.h"
#include "engine/render/TextureCache.h"
#include "game/stickers/StickersScene.h"
#include "game/stickers/detail/StickersSceneConstants.h"

namespace {

using stickers_detail::kDraggedZOrder;
using stickers_detail::kPlacedZOrder;

// With the divisor in dragCurrentDress this gives a free copy 1.1 times its old scale at the
// bottom edge of the screen and 0.55 times at the top edge.
constexpr float kPerspective = 1.1f;
constexpr int kLastPlacedPriority = 2;

}  // namespace

// Runs on each finger move, before the drag step, and takes a piece only for a finger that began
// in the tray while no other piece is held. The running flag matters after a snap:
// snapCurrentDress clears it, so the same finger cannot pull out another piece until it is lifted
// and put down again.
void StickersScene::takeFromTray(const FingerTouch& finger) {
    if (!_tray || !finger.running || !finger.beganInTray || _currentDress) return;
    if (!_tray->getTouchExit() || _tray->getCurrentObject() < 0) return;
    for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
        if (item->getIdObject() == _tray->getCurrentObject()) {
            CreateSticker(item);
            return;
        }
    }
}

void StickersScene::CreateSticker(TARVO_ScrollTouchObject* item) {
    const std::string fileName = item->getfilename();
    if (!takePiece(fileName)) return;
    // takePiece has already counted a free copy in _placedPieces, so taking the fifth one gives 5
    // >= 5 and the item turns into its silhouette. In album mode the single copy is gone at once.
    if (_mode == STICKER_MODE_ALBUM || copiesOf(fileName) >= kFreeCopies) disableScrollButton(_currentDress.get());
}

TARVO_ScrollTouchObject* StickersScene::trayItemOf(const std::string& fileName) const {
    if (!_tray) return nullptr;
    for (TARVO_ScrollTouchObject* item : _tray->getImages()) {
        if (item->getfilename() == fileName) return item;
    }
    return nullptr;
}

// Only the look of the item changes here. Further copies are refused by the limit in takePiece,
// not by the silhouette, and a missing item or texture leaves the tray as it was.
void StickersScene::disableScrollButton(Sticker* piece) {
    TARVO_ScrollTouchObject* item = trayItemOf(piece->getfilename());
    eng::Texture2D* silhouette = eng::TextureCache::getInstance()->addImage(piece->getShapeName());
    if (item != nullptr && silhouette != nullptr) item->setTexture(silhouette);
}

void StickersScene::enableScrollButton(Sticker* piece) {
    TARVO_ScrollTouchObject* item = trayItemOf(piece->getfilename());
    eng::Texture2D* picture = eng::TextureCache::getInstance()->addImage(piece->getfilename());
    if (item != nullptr && picture != nullptr) item->setTexture(picture);
}

void StickersScene::dragOutFromScroll(eng::Ref*) {}

// The piece belongs to the finger handled last, so that finger must still have its entry in
// _fingers. In every case that returns false, no piece has been added to the scene or to the
// lists.
bool StickersScene::takePiece(const std::string& fileName) {
    if (_currentDress) return false;
    const int limit = _mode == STICKER_MODE_ALBUM ? kAlbumCopies : kFreeCopies;
    if (copiesOf(fileName) >= limit) return false;
    auto waiting = std::find_if(_waitingPieces.begin(), _waitingPieces.end(),
                                [&fileName](const auto& piece) { return piece->getfilename() == fileName; });
    if (waiting == _waitingPieces.end()) return false;
    Sticker* model = waiting->get();
    auto finger = _fingers.find(_handledTouchId);
    if (finger == _fingers.end()) return false;
    // The piece is put at the finger's current point below, and onTouchMoved then drags it by
    // current minus previous in the same event. Without this reset that step would count twice: a
    // finger going from x 900 to 880 would have its piece at 860.
    finger->second.previous = finger->second.current;
    // Album mode drags the waiting piece itself. It stays in _waitingPieces until it snaps, so a
    // failed drop has no list to repair.
    if (_mode == STICKER_MODE_ALBUM) {
        _currentDress = model;
        model->setVisible(true);
        model->showShadow();
        addChild(model, kDraggedZOrder);
    } else {
        Sticker* copy = Sticker::create(fileName.c_str());
        if (copy == nullptr) return false;
        copy->setShapeName(model->getShapeName());
        copy->setSoundName(model->getSoundName());
        copy->setTag(model->getTag());
        copy->setIdObject(model->getIdObject());
        // The copy is invisible until dragCurrentDress gives it a scale worked out from its old
        // scale and its height on the screen.
        copy->setScale(0);
        copy->setOldScale(model->getOldScale());
        copy->setSelectorPressed(this, eng::selector(&StickersScene::stickerMove));
        addChild(copy, kDraggedZOrder);
        copy->showShadow();
        _currentDress = copy;
        // A copy counts towards the limit from the moment it is taken. Dropping it on the tray
        // takes it out again through forgetPlaced.
        _placedPieces.emplace_back(copy);
    }
    TARVO_AudioEngine::sharedInstance()->playEffect("peel.mp3");
    // snapCurrentDress erases by this index, so the order of _waitingPieces must not change while
    // an album piece is held.
    _pickedIndex = static_cast<size_t>(waiting - _waitingPieces.begin());
    _dressTouchId = _handledTouchId;
    _currentDress->setPosition(finger->second.current);
    return true;
}

int StickersScene::copiesOf(const std::string& fileName) const {
    return static_cast<int>(std::count_if(_placedPieces.begin(), _placedPieces.end(),
                                          [&fileName](const auto& piece) { return piece->getfilename() == fileName; }));
}

// The piece moves by the finger's step instead of jumping to its point, so the offset between the
// two is kept.
void StickersScene::dragCurrentDress(const FingerTouch& finger) {
    Sticker* piece = _currentDress.get();
    piece->setPosition(piece->getPosition() + (finger.current - finger.previous));
    if (_mode == STICKER_MODE_FREE) {
        // Higher on the screen means farther away and smaller. With a screen height of 800, an old
        // scale of 1 and y at 200, the scale is 1 / (0.25 + 1) * 1.1 = 0.88. It starts from the
        // old scale each time, so repeated moves do not compound.
        piece->setScale(piece->getOldScale() / (piece->getPositionY() / getScreenSize().height + 1) * kPerspective);
        return;
    }
    snapCurrentDress();
}

eng::Vec2 StickersScene::silhouettePosition(const Sticker* piece) const {
    for (const eng::RefPtr<eng::Sprite>& silhouette : _silhouettes) {
        // Piece and silhouette are paired by tag, so the two must be given the same one.
        if (silhouette->getTag() == piece->getTag()) return silhouette->getPosition();
    }
    // Without its picture the silhouette lies where the landscape at rest puts the target.
    return _cartina->convertToNodeSpace(piece->getFinalPosition() + eng::Vec2(_cartina->getPositionX(), 0));
}

// Piece and silhouette are compared where both are, on the landscape as it stands: while it springs back
// from a pan the overshoot is already part of its position, so a snapped piece always covers its silhouette.
void StickersScene::snapCurrentDress() {
    Sticker* piece = _currentDress.get();
    const eng::Vec2 here = _cartina->convertToNodeSpace(piece->getPosition());
    const eng::Vec2 target = silhouettePosition(piece);
    if (!Sticker::isWithinSnapDistance(Sticker::DistanceBetweenTwoPoints(here, target), getScreenSize().height)) return;
    eng::RefPtr<Sticker> keep(piece);
    // From here takePiece no longer finds the piece among the waiting ones, and copiesOf counts it
    // as placed, which uses up the one copy album mode allows.
    _waitingPieces.erase(_waitingPieces.begin() + static_cast<std::ptrdiff_t>(_pickedIndex));
    _placedPieces.push_back(keep);
    piece->removeFromParentAndCleanup(false);
    // The target is in the landscape's coordinates, so it is valid only because the piece becomes
    // a child of the landscape in the next call.
    piece->setPosition(target);
    placeOnLandscape(piece);
    piece->setIsFinalPosition(true);
    for (const eng::RefPtr<eng::Sprite>& silhouette : _silhouettes) {
        if (silhouette->getTag() == piece->getTag()) silhouette->setVisible(false);
    }
    animateStickerWithSound(piece);
    TARVO_AudioEngine::sharedInstance()->playEffect("goccia.mp3");
    _currentDress.reset();
    auto finger = _fingers.find(_dressTouchId);
    // The finger is still down after the snap. Marking it as not running stops its next move from
    // taking another piece out of the tray.
    if (finger != _fingers.end()) finger->second.running = false;
    _dressTouchId = -1;
    if (_waitingPieces.empty()) {
        _gameover = true;
        showWinPanel();
    }
}

// Expects a piece that has no parent and whose position is already in landscape coordinates. A
// child is drawn at its own scale times its parent's, so dividing by the landscape's scale keeps
// the size it had on screen: 0.8 on a landscape scaled by 1.6 becomes 0.5.
void StickersScene::placeOnLandscape(Sticker* piece) {
    piece->setScale(piece->getScaleX() / _cartinaScale.x, piece->getScaleY() / _cartinaScale.y);
    piece->hideShadow();
    _cartina->addChild(piece, kPlacedZOrder);
}

void StickersScene::dropCurrentDress() {
    // This reference keeps a free copy alive to the end of the method, after it has left the
    // scene, _currentDress and, when dropped on the tray, _placedPieces.
    eng::RefPtr<Sticker> piece(_currentDress);
    _currentDress.reset();
    _dressTouchId = -1;
    const eng::Vec2 onScreen = piece->getPosition();
    piece->removeFromParentAndCleanup(false);
    // An album piece that is still held when the finger lifts has not snapped, so it goes back to
    // the tray; it never left _waitingPieces.
    if (_mode == STICKER_MODE_ALBUM) {
        TARVO_AudioEngine::sharedInstance()->playEffect("boing.mp3");
        piece->hideShadow();
        enableScrollButton(piece.get());
        return;
    }
    const eng::Rect box = piece->getBoundingBox();
    // The middle of the copy decides, not the finger. With the tray starting at x 1000, a copy
    // centred at 1010 is given back and one centred at 990 is placed.
    if (box.getMidX() >= _trayRect.origin.x) {
        enableScrollButton(piece.get());
        forgetPlaced(piece.get());
        return;
    }
    piece->setPosition(_cartina->convertToNodeSpace(onScreen));
    placeFreeCopy(piece.get());
}

void StickersScene::placeFreeCopy(Sticker* copy) {
    placeOnLandscape(copy);
    TARVO_AudioEngine::sharedInstance()->playEffect("goccia.mp3");
    // The middle of the copy stays on the picture, so a copy dropped beyond a corner lands on it.
    const eng::Rect box = copy->getBoundingBox();
    const eng::Size picture = _cartina->getContentSize();
    const eng::Vec2 middle(box.getMidX(), box.getMidY());
    const eng::Vec2 clamped(std::clamp(middle.x, 0.0f, picture.width), std::clamp(middle.y, 0.0f, picture.height));
    // The shift is applied to the position because the middle of the box need not be the position
    // itself. A middle at x -30 is clamped to 0, so the copy moves right by 30.
    copy->setPosition(copy->getPosition() + (clamped - middle));
    // The new copy is in this list too, so the reset has to come before its own priority is set;
    // afterwards only the latest copy has kLastPlacedPriority.
    for (const eng::RefPtr<Sticker>& placed : _placedPieces) placed->updatePriorityTouch(Sticker::kPriorityTouch);
    copy->updatePriorityTouch(kLastPlacedPriority);
    animateStickerWithSound(copy);
}

void StickersScene::forgetPlaced(Sticker* piece) {
    // Compares the objects, not the file names, since several copies of one picture can be placed
    // at once.
    _placedPieces.erase(std::remove_if(_placedPieces.begin(), _placedPieces.end(),
                                       [piece](const auto& placed) { return placed.get() == piece; }),
                        _placedPieces.end());
}

void StickersScene::stickerMove(eng::Ref* sender) {
    auto* copy = static_cast<Sticker*>(sender);
    // Refuses while another piece is held, while the copy runs its reward, or when it is not lying
    // on the landscape. The copy stays in _placedPieces throughout, so lifting it needs no check
    // of the limit.
    if (_currentDress || copy->getAnimating() || copy->getParent() != _cartina.get()) return;
    eng::RefPtr<Sticker> keep(copy);
    // The screen position has to be read before the copy is detached, because the conversion goes
    // through its parent.
    const eng::Vec2 onScreen = copy->getParent()->convertToWorldSpace(copy->getPosition());
    copy->removeFromParentAndCleanup(false);
    copy->setPosition(onScreen);
    // Same formula as in dragCurrentDress, so the size does not jump on the first move. It also
    // replaces the scale that was divided for the landscape.
    copy->setScale(copy->getOldScale() / (onScreen.y / getScreenSize().height + 1) * kPerspective);
    addChild(copy, kDraggedZOrder);
    copy->showShadow();
    _currentDress = copy;
    _dressTouchId = _handledTouchId;
    TARVO_AudioEngine::sharedInstance()->playEffect("peel.mp3");
}
