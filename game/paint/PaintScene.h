#pragma once
// The colouring game: a page in the middle, a palette tray on the right and a column of buttons on the left;
// a tap fills an area, freely or (guided mode) only with the colour of its dot; a guided page completed
// celebrates. The page number comes from the game state's key.
#include <memory>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/base/RefPtr.h"
#include "engine/base/Selector.h"
#include "engine/math/Color3B.h"
#include "engine/render/PictureRequest.h"
#include "game/paint/detail/PaintLayout.h"
#include "game/paint/detail/ShownDots.h"

namespace eng {
class Image;
class Scene;
class Sprite;
class Texture2D;
}  // namespace eng
class TARVO_BucketPaint;
class TARVO_Button;
class TARVO_ButtonDoubleConfirm;
class TARVO_KidsControlButton2;
class TARVO_ScrollTouchObject;
class TARVO_ScrollViewLayer;

class PaintScene : public TARVO_PageLayer {
public:
    static constexpr int kPageCount = 20;
    static constexpr int kPictureTag = 528;
    static constexpr int kPictureZOrder = 2;
    static constexpr int kDotsZOrder = 3;
    static constexpr int kBordersZOrder = 4;
    static constexpr int kTrayZOrder = 5;
    static constexpr int kWinZOrder = 81;
    static constexpr int kBackButtonZOrder = 90;
    // Tags of the panel buttons, top to bottom.
    enum PanelButton : int { BUTTON_SAVE = 0, BUTTON_ERASE = 1, BUTTON_GUIDED_FILL = 2, BUTTON_PRINT = 3 };

    // A new scene holding one initialised page; null when the page cannot be built.
    static eng::Scene* scene();
    // The page the key names; a key outside 1 to kPageCount shows page 1.
    static int pageNumber(int key);
    // The pictures init reads for the page the game manager holds, for reading them ahead of the page.
    static std::vector<eng::PictureRequest> picturesOfPage();

    PaintScene();
    ~PaintScene() override;
    // The layout, the page and both trays, the entry animation and the "Start" report; false when a
    // picture of the page is missing.
    bool init() override;
    bool setup();

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // Called at the end of each touch; does nothing here.
    virtual void cleanTouch();
    // The back key opens the pause panel.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    // A swatch of the active tray was tapped: it becomes the colour of the active mode.
    void btnScrollRelease(eng::Ref* sender);
    void btnBackPressed(eng::Ref* sender);
    void pauseBtnBackClick(eng::Ref* sender) override;
    // Saving: asks for the photo library, then shows a notice and saves half a second later.
    void btnSavePressed(eng::Ref* sender);
    void saveScreenshot();
    void messageBox_Privacy_OK_result(eng::Ref* sender);
    // The platform's answer to the photo-library request repeats the save.
    void onResponseNotified(eng::Ref* sender);
    // Erasing, after a yes in the box.
    void btnErasePressed(eng::Ref* sender);
    void messageBox_Erase(eng::Ref* sender);
    // Switches guided mode; ignored while a tray slides.
    void btnGuidedFillPressed(eng::Ref* sender);
    // Printing, after a yes in the box.
    void btnPrintPressed(eng::Ref* sender);
    void showPrintScreen(eng::Ref* sender);
    // The light rays of a completed guided page, and their end.
    void _showWinPanel();
    void _hideWinPanel();

    virtual const std::string& getFilename() const { return _filename; }
    virtual void setFilename(const std::string& name) { _filename = name; }
    virtual const std::string& getFilenameDots() const { return _filenameDots; }
    virtual void setFilenameDots(const std::string& name) { _filenameDots = name; }
    virtual const std::string& getFilenameBorders() const { return _filenameBorders; }
    virtual void setFilenameBorders(const std::string& name) { _filenameBorders = name; }
    // The colour of the active mode (index -1: none selected).
    virtual int getCurrentColorIndex() const;
    virtual void setCurrentColorIndex(int index);
    virtual const eng::Color3B& getCurrentColor() const;
    virtual void setCurrentColor(const eng::Color3B& color);
    virtual const eng::Vec2& getCurrentTouch() const { return _currentTouch; }
    virtual void setCurrentTouch(const eng::Vec2& point) { _currentTouch = point; }
    virtual const eng::Vec2& getPreviousTouch() const { return _previousTouch; }
    virtual void setPreviousTouch(const eng::Vec2& point) { _previousTouch = point; }

    int getPage() const { return _page; }
    bool isGuidedMode() const { return _guidedMode; }
    bool isWinArmed() const { return _winArmed; }
    eng::Sprite* getPictureSprite() const { return _picture; }
    eng::Sprite* getDotsSprite() const { return _dots; }
    eng::Image* getPictureBuffer() const { return _pictureBuffer.get(); }
    TARVO_ScrollViewLayer* getFullTray() const { return _fullTray; }
    TARVO_ScrollViewLayer* getGuidedTray() const { return _guidedTray; }
    TARVO_BucketPaint* getBucketPaint() const { return _bucketPaint.get(); }
    // The panel button of the tag; null when it is not shown.
    TARVO_Button* getPanelButton(PanelButton tag) const;
    TARVO_ButtonDoubleConfirm* getBackButton() const { return _backButton; }

private:
    struct ModeColour {
        int index = -1;
        eng::Color3B color;
    };

    bool buildPanel();
    bool loadPage();
    void readPalette();
    TARVO_ScrollTouchObject* makeSwatch(const eng::Color3B& color, int tag);
    TARVO_ScrollViewLayer* makeTray(const std::vector<TARVO_ScrollTouchObject*>& swatches);
    void runEntryAnimation();
    void peekTray();
    TARVO_ScrollViewLayer* activeTray() const { return _guidedMode ? _guidedTray : _fullTray; }
    ModeColour& activeColour() { return _guidedMode ? _guidedColour : _freeColour; }
    const ModeColour& activeColour() const { return _guidedMode ? _guidedColour : _freeColour; }
    void setTrayTouchable(TARVO_ScrollViewLayer* tray, bool touchable);
    void slideTrays(TARVO_ScrollViewLayer* leaving, TARVO_ScrollViewLayer* coming);
    void showPicture();
    void refreshPicture();
    void refreshDots();
    void placePageSprite(eng::Sprite* sprite) const;
    void openQuestionBox(const char* textKey, eng::SelectorFunction yes);
    // The coloured page with its outline, RGBA rows top-down; null when it cannot be drawn.
    eng::Image* newPictureImage();
    // "Start" or "End" of this page.
    void trackEvent(const char* category) const;

    paint_detail::PaintLayout _layout;
    int _page = 1;
    std::string _filename;
    std::string _filenameDots;
    std::string _filenameBorders;
    eng::RefPtr<eng::Image> _pictureBuffer;
    eng::RefPtr<eng::Image> _dotsBuffer;
    std::unique_ptr<TARVO_BucketPaint> _bucketPaint;
    std::unique_ptr<paint_detail::ShownDots> _shownDots;
    eng::RefPtr<eng::Texture2D> _shownDotsTexture;
    std::vector<eng::Color3B> _palette;
    std::vector<TARVO_ScrollTouchObject*> _swatches;

    eng::Sprite* _background = nullptr;
    eng::Sprite* _buttonPanel = nullptr;
    eng::Sprite* _paletteBackground = nullptr;
    TARVO_ButtonDoubleConfirm* _backButton = nullptr;
    TARVO_KidsControlButton2* _saveButton = nullptr;
    TARVO_Button* _eraseButton = nullptr;
    TARVO_Button* _guidedFillButton = nullptr;
    TARVO_Button* _printButton = nullptr;
    eng::Sprite* _picture = nullptr;
    eng::Sprite* _dots = nullptr;
    eng::Sprite* _borders = nullptr;
    TARVO_ScrollViewLayer* _fullTray = nullptr;
    TARVO_ScrollViewLayer* _guidedTray = nullptr;
    eng::Sprite* _winRays = nullptr;

    bool _guidedMode = false;
    ModeColour _freeColour;
    ModeColour _guidedColour;
    bool _winArmed = true;
    bool _endReported = false;
    bool _touchRunning = false;
    float _swatchBaseScale = 1;
    eng::Vec2 _currentTouch;
    eng::Vec2 _previousTouch;
    eng::Vec2 _backButtonRest;
    eng::Vec2 _paletteBackgroundRest;
    eng::Vec2 _trayRest;
};
