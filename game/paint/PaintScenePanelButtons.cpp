// What the panel's erase, save and print buttons do, each after a question where it asks one.
#include <cstdint>
#include <vector>

#include "TARVO/bridge/TARVO_Bridge.h"
#include "TARVO/frame/TARVO_MessageBox.h"
#include "TARVO/frame/TARVO_NotifyResponse.h"
#include "TARVO/localisation/TARVO_LocalizedString.h"
#include "TARVO/paint/TARVO_BucketPaint.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/resources/Image.h"
#include "engine/time/actions/CallFunc.h"
#include "engine/time/actions/DelayTime.h"
#include "engine/time/actions/Sequence.h"
#include "game/paint/PaintScene.h"
#include "game/paint/detail/PageBuffer.h"

namespace {

// The capture waits this long after the notice opens; the next constant is how long the notice
// itself is asked to stay.
constexpr float kSaveDelaySeconds = 0.5f;
constexpr float kSavedNoticeSeconds = 3;

const char* localized(const char* key) { return TARVO_LocalizedString(key, ""); }

}  // namespace

// Any open box goes first, so two questions do not stack. Both answers are reported to this scene:
// yes to the given selector, closing to eventCloseMessageBox.
void PaintScene::openQuestionBox(const char* textKey, eng::SelectorFunction yes) {
    removeMessageBox();
    const eng::Size& screen = getScreenSize();
    // The share is 40 on a landscape window and 60 on a portrait one; a square window also gets
    // 60.
    float widthPercentage = screen.width > screen.height ? 40 : 60;
    TARVO_MessageBox* box = TARVO_MessageBox::create(localized(textKey), "popupmessage.png", widthPercentage,
                                                     "btnok.png", "btncancel.png", 50, 50, true);
    // Without a box the question is dropped and its action does not run.
    if (box == nullptr) return;
    box->setYesButtonPressedSelector(this, yes);
    box->setClosePanelSelector(this, eng::selector(&PaintScene::eventCloseMessageBox));
    addChild(box, TARVO_MessageBox::kZOrder);
    setmbox(box);
}

void PaintScene::btnErasePressed(eng::Ref*) {
    openQuestionBox("deleteDraw_title", eng::selector(&PaintScene::messageBox_Erase));
}

// Runs once the erase question is answered with yes. The page is decoded again from its file, and
// the old buffer is replaced only after that has worked, so a failed load leaves the drawing as it
// is.
void PaintScene::messageBox_Erase(eng::Ref*) {
    eng::RefPtr<eng::Image> fresh = paint_detail::loadPageBuffer(_filename);
    if (!fresh) return;
    _pictureBuffer = fresh;
    showPicture();
    refreshDots();
    _bucketPaint->resetAreaCounter();
    _winArmed = true;
}

// The sender is not used, which lets onResponseNotified call this with null once the permission
// question has been answered.
void PaintScene::btnSavePressed(eng::Ref*) {
    TARVO_Bridge* bridge = TARVO_Bridge::sharedBridge();
    // Until the user answers, the platform's answer (4000) brings us back here.
    if (!bridge->isPhotoLibraryPermissionStatusDetermined(true)) return;
    if (bridge->hasPhotoLibraryPermission()) {
        showMessageBox(localized("saveImage"), kSavedNoticeSeconds, localized("imageSaved"), false, false, 0);
        // The action belongs to this scene, which is also the object the lambda captures.
        runAction(eng::Sequence::create(eng::DelayTime::create(kSaveDelaySeconds),
                                        eng::CallFunc::create([this] { saveScreenshot(); })));
    } else {
        openQuestionBox("errorSaveImg_privacy", eng::selector(&PaintScene::messageBox_Privacy_OK_result));
    }
}

// A sender of another type gives null from the cast and is ignored, as are other responses.
void PaintScene::onResponseNotified(eng::Ref* sender) {
    auto* response = dynamic_cast<TARVO_NotifyResponse*>(sender);
    if (response != nullptr && response->getResponse() == NOTIFY_RESPONSE_PHOTO_PERMISSION_ANSWERED) {
        btnSavePressed(nullptr);
    }
}

void PaintScene::messageBox_Privacy_OK_result(eng::Ref*) { TARVO_Bridge::sharedBridge()->openSettings(); }

// Draws the coloured picture and its outlines alone, without panel or dots, into an offscreen
// canvas. The caller must check for null and release the image when done.
eng::Image* PaintScene::newPictureImage() {
    // The bounding box includes the scale: a picture of 1000 by 800 at scale 0.5 gives a canvas of
    // 500 by 400.
    eng::Size size = _picture->getBoundingBox().size;
    eng::RenderTexture* canvas =
        eng::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (canvas == nullptr) return nullptr;
    canvas->setPosition(getscreenMiddle());
    // Read once from the picture and given back to both sprites, so the borders must be placed
    // exactly as the picture is.
    eng::Vec2 anchor = _picture->getAnchorPoint();
    eng::Vec2 position = _picture->getPosition();
    canvas->beginWithClear(eng::Color4B(0, 0, 0, 0));
    // The picture is drawn first so that the outlines lie over the colours. Each sprite is moved
    // to the canvas corner just for its drawing.
    for (eng::Sprite* sprite : {_picture, _borders}) {
        sprite->setAnchorPoint(eng::Vec2(0, 0));
        sprite->setPosition(0, 0);
        canvas->drawNode(sprite);
        sprite->setAnchorPoint(anchor);
        sprite->setPosition(position);
    }
    canvas->end();
    return canvas->newImage();
}

void PaintScene::saveScreenshot() {
    eng::Image* image = newPictureImage();
    if (image == nullptr) return;
    // The bridge gets a copy of the bytes, made while the image is still held.
    std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    TARVO_Bridge::sharedBridge()->takeScreenshot(pixels, image->getWidth(), image->getHeight());
    image->release();
}

void PaintScene::btnPrintPressed(eng::Ref*) {
    openQuestionBox("showprintscreen", eng::selector(&PaintScene::showPrintScreen));
}

// Works as saveScreenshot does, but the pixels go to the printer call; the picture is drawn when
// the question is answered.
void PaintScene::showPrintScreen(eng::Ref*) {
    eng::Image* image = newPictureImage();
    if (image == nullptr) return;
    std::vector<uint8_t> pixels(image->getData(), image->getData() + image->getDataLen());
    TARVO_Bridge::sharedBridge()->printPaintImage(pixels, image->getWidth(), image->getHeight());
    image->release();
}
