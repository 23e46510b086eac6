#pragma once
// The Stickers game: a wide landscape panned with a finger, pieces dragged onto it from a tray on the right,
// snapping into their silhouettes (album mode) or placed freely with a sense of depth (free mode).
#include <map>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_PageLayer.h"
#include "engine/render/PictureRequest.h"
#include "engine/base/RefPtr.h"
#include "game/stickers/Sticker.h"
#include "game/stickers/stickerMode.h"

class TARVO_ButtonDoubleConfirm;
class TARVO_ScrollTouchObject;
class TARVO_ScrollViewLayer;
class StickersLevel;

class StickersScene : public TARVO_PageLayer {
public:
    // Copies of one picture allowed on the landscape at once.
    static constexpr int kAlbumCopies = 1;
    static constexpr int kFreeCopies = 5;
    static constexpr float kMaxGlideSpeed = 1500;
    static constexpr int kBubbleTimerTag = 841;

    // The game of the game state's current level; null when no level of the content document has that key,
    // or its landscape or every piece picture is missing (the level picker then stays).
    static StickersScene* create();
    // The pictures init reads for the level the game manager holds, for reading them ahead of the page.
    static std::vector<eng::PictureRequest> picturesOfPage();

    bool init() override;
    // The entry animations, the bubble timer and the per-frame update.
    void setup();
    // Live bubbles are forgotten with the scene.
    void onExit() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;
    // The landscape's glide after a pan.
    void update(float dt) override;

    // Moves the landscape's top-left corner towards the point, held within its picture and margins.
    void setNewPositionCartina(const eng::Vec2& wanted);
    // Puts the piece (album) or a new copy (free) of the picture under the finger; false when a piece is
    // already dragged, the copies are used up or no piece has that picture.
    bool takePiece(const std::string& fileName);
    // The piece of the tray item, taken as it leaves the tray sideways; the item shows the silhouette once
    // no more copies are allowed.
    void CreateSticker(TARVO_ScrollTouchObject* item);
    // The tray item of the piece's picture shows its silhouette, or its picture again.
    void disableScrollButton(Sticker* piece);
    void enableScrollButton(Sticker* piece);
    // The tray's drag-out callback: the scene reads the drag-out itself in onTouchMoved.
    void dragOutFromScroll(eng::Ref* sender);
    // The press of a placed free-mode copy: it is lifted again.
    void stickerMove(eng::Ref* sender);
    // Plays the piece's sound and one of its three reward animations, unless one runs.
    void animateStickerWithSound(Sticker* piece);
    // The celebration of a finished album level.
    void showWinPanel();
    void hideWinPanel();
    // A bubble rising from below the screen; the bubble timer's call.
    void createBolle();
    // A bubble at the point, with its sound.
    void createBolla(const eng::Vec2& point);

    // The back button's confirmed tap and the pause panel's back button: to the level picker.
    void btnBackPressed(eng::Ref* sender);
    void pauseBtnBackClick(eng::Ref* sender) override;
    // The back key opens the pause panel.
    void onKeyReleased(eng::KeyCode keyCode, eng::Event* event) override;

    int getStickersLevel() const { return _stickersLevel; }
    int getStickersNumber() const { return _stickersNumber; }
    stickerMode getMode() const { return _mode; }
    bool getGameover() const { return _gameover; }
    Sticker* getCurrentDress() const { return _currentDress.get(); }
    eng::Sprite* getCartina() const { return _cartina.get(); }
    eng::Sprite* getQuinte() const { return _quinte.get(); }
    const std::vector<eng::RefPtr<eng::Sprite>>& getSilhouettes() const { return _silhouettes; }
    // The overshoot of the last landscape move past its margins.
    const eng::Vec2& getOvershoot() const { return _overshoot; }
    const std::vector<eng::RefPtr<Sticker>>& getWaitingPieces() const { return _waitingPieces; }
    const std::vector<eng::RefPtr<Sticker>>& getPlacedPieces() const { return _placedPieces; }
    // The tray's place on screen.
    const eng::Rect& getTrayRect() const { return _trayRect; }
    TARVO_ScrollViewLayer* getTray() const { return _tray.get(); }
    // The tray item of the picture; null when none.
    TARVO_ScrollTouchObject* trayItemOf(const std::string& fileName) const;

protected:
    StickersScene() = default;

private:
    // What the scene knows of one finger: each moves by its own points, so a second finger never jumps the
    // landscape or the piece.
    struct FingerTouch {
        bool running = true;
        bool beganInTray = false;
        bool insideTray = false;
        eng::Vec2 current;
        eng::Vec2 previous;
    };

    bool layOutLandscape(const StickersLevel& level);
    void layOutPieces();
    void addBackButton();
    void addSilhouettes();
    void addTrayBackground();
    void addTray();
    void takeFromTray(const FingerTouch& finger);
    void placeForeground();
    bool backAllowed() const { return !_currentDress; }
    void runStickersMenu();

    void dragCurrentDress(const FingerTouch& finger);
    void snapCurrentDress();
    // Where the piece's silhouette lies on the landscape, in the landscape's own coordinates.
    eng::Vec2 silhouettePosition(const Sticker* piece) const;
    void dropCurrentDress();
    void placeOnLandscape(Sticker* piece);
    void placeFreeCopy(Sticker* copy);
    void makeBubbleAfterGameOver(const eng::Vec2& point);
    int copiesOf(const std::string& fileName) const;
    void forgetPlaced(Sticker* piece);

    int _stickersLevel = 0;
    int _stickersNumber = 0;
    stickerMode _mode = STICKER_MODE_ALBUM;
    eng::RefPtr<eng::Sprite> _cartina;
    eng::RefPtr<eng::Sprite> _quinte;
    eng::Vec2 _cartinaScale;
    float _pieceScale = 1;
    eng::Vec2 _margins;
    eng::Vec2 _overshoot;
    float _quinteRestX = 0;
    float _quinteParallax = 0;

    bool _panning = true;
    int _panTouchId = -1;
    eng::Vec2 _lastCartinaPosition;
    float _glideSpeed = 0;
    eng::Vec2 _glideDirection;

    eng::Rect _trayRect;
    eng::RefPtr<eng::Sprite> _trayBackground;
    eng::RefPtr<TARVO_ScrollViewLayer> _tray;
    std::vector<eng::RefPtr<Sticker>> _waitingPieces;
    std::vector<eng::RefPtr<Sticker>> _placedPieces;
    std::vector<eng::RefPtr<eng::Sprite>> _silhouettes;
    eng::RefPtr<Sticker> _currentDress;
    size_t _pickedIndex = 0;

    std::map<int, FingerTouch> _fingers;
    // The finger that drags the current dress, which only its lifting drops; -1 when none.
    int _dressTouchId = -1;
    // The finger handled last: a piece taken from the tray or lifted off the landscape follows it.
    int _handledTouchId = -1;
    bool _gameover = false;
    eng::RefPtr<TARVO_ButtonDoubleConfirm> _btnBack;
    eng::Vec2 _btnBackRest;
    eng::RefPtr<eng::Sprite> _winRays;
    bool _endReported = false;
};
