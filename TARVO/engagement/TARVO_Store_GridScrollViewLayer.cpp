/*
 * Lays out a store configuration as a vertical scroll of title bars and icon rows, and tells a tap
 * on an icon from a drag. loadObjects places the nodes at a height that grows from zero, then
 * mirrors them, because y runs upwards while the document reads downwards. The buttons point at
 * Icon objects they do not own, so the configuration must outlive them. The touch handlers and
 * pressedButton share the pressed button and the drag flag.
 */
#include "TARVO/engagement/TARVO_Store_GridScrollViewLayer.h"

#include <cmath>

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/detail/StorePicture.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/base/Create.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "engine/time/Director.h"

namespace {

constexpr float kDragShare = 0.10f;  // of the view's height
constexpr size_t kLongestTitle = 16;
constexpr size_t kShortTitle = 13;
// The title's size on a picture of the reference width; pictures decoded smaller or larger keep it on screen.
constexpr float kTitleSize = 35;
constexpr float kTitleReferenceWidth = 300;
constexpr float kTitleDrop = 0.025f;
constexpr float kSectionTitleShare = 0.9f;
constexpr float kSectionTitleIndent = 0.2f;
constexpr int kSectionTitleZOrder = 10;

int columnsFor(const eng::Size& window) {
    if (window.width > window.height) return 5;
    return window.height / window.width < 1.45f ? 4 : 3;
}

}  // namespace

TARVO_Store_GridScrollViewLayer* TARVO_Store_GridScrollViewLayer::create(const eng::Rect& rect,
                                                                         Direction direction) {
    auto* grid = new TARVO_Store_GridScrollViewLayer();
    return eng::autoreleaseIfInitialised(grid, grid->init(rect, direction));
}

bool TARVO_Store_GridScrollViewLayer::init(const eng::Rect& rect, Direction direction) {
    if (!initWithViewSize(rect.size)) return false;
    _rect = rect;
    setDirection(direction);
    // The count follows the window, not the rectangle. A later setObjectsCol shows only after the
    // next loadObjects and must be above zero, because the grid's width is divided by it.
    _objectsCol = columnsFor(eng::Director::getInstance()->getWinSize());
    return true;
}

const Icon* TARVO_Store_GridScrollViewLayer::iconOf(const TARVO_KidsControlButton2* button) {
    // The cast is unchecked, so the button must be one whose user data loadObjects has set.
    return button != nullptr ? static_cast<const Icon*>(button->getUserData()) : nullptr;
}

eng::Node* TARVO_Store_GridScrollViewLayer::addSectionTitle(const std::string& title, float border,
                                                            float& height) {
    const eng::Size view = getViewSize();
    eng::Sprite* bar = eng::Sprite::create("store_sfondo_section.jpg");
    if (bar == nullptr) return nullptr;
    const eng::Size picture = bar->getContentSize();
    bar->setScale(view.height * _percSectionTitle / picture.height);
    bar->setAnchorPoint(eng::Vec2(0, 0.5f));
    float barHeight = bar->getBoundingBox().size.height;
    bar->setPosition(border, height + barHeight / 2);
    // The picture runs on to the view's right edge behind the title.
    eng::Sprite* stretch = eng::Sprite::create("store_sfondo_section.jpg");
    stretch->setAnchorPoint(eng::Vec2(0, 0));
    // The stretch shares the bar's scale, so that scale is divided out: for a view of 1000, a
    // scale of 0.5 and a picture 400 wide the factor is 5, and 400 * 5 * 0.5 gives 1000 again.
    stretch->setScaleX(view.width / bar->getScale() / picture.width);
    bar->addChild(stretch);
    if (TARVO_LabelTTF* label =
            TARVO_LabelTTF::create(title, kFontTrebuchet, picture.height * kSectionTitleShare, false)) {
        label->setColor(eng::Color3B(0, 0, 0));
        label->setAnchorPoint(eng::Vec2(0, 0.5f));
        label->setPosition(picture.width * kSectionTitleIndent, picture.height / 2);
        // A title longer than the view is set smaller rather than cut off at the window's edge.
        float room = (view.width - 2 * border) / bar->getScale() - picture.width * kSectionTitleIndent;
        if (label->getContentSize().width > room) label->setScale(room / label->getContentSize().width);
        bar->addChild(label, 1);
    }
    getContainer()->addChild(bar, kSectionTitleZOrder);
    height += border + barHeight;
    return bar;
}

void TARVO_Store_GridScrollViewLayer::loadObjects(const TARVO_Store_Config& config, bool defaultStore) {
    // Only nodes placed here are removed; others added to the container stay. The pressed button
    // is forgotten too, since it may be among those removed.
    for (eng::Node* node : _placed) node->removeFromParent();
    _placed.clear();
    _images.clear();
    _pressedButton = nullptr;
    const float width = getViewSize().width;
    const float border = width * _percBordoEst;
    // A width of 1000 with five columns and the default shares gives a border of 25, a cell of
    // 190, a gap of 38 and a side of 152. The first icon is centred at x 120 and the last at 880.
    const float cell = (width - 2 * border) / static_cast<float>(_objectsCol);
    const float gap = cell * _percBordoInt;
    const float side = cell - gap;
    float height = border;

    const std::vector<Section*>& sections = config.getSections();
    for (size_t i = 0; i < sections.size(); ++i) {
        // Only the first section can go without a bar; a later one asks for it even with an empty
        // title, which keeps the sections apart.
        if (i > 0 || !sections[i]->getDataTitle().empty()) {
            if (eng::Node* bar = addSectionTitle(sections[i]->getDataTitle(), border, height))
                _placed.push_back(bar);
        }
        int column = 0;
        float rowHeight = 0;
        for (const Icon* icon : sections[i]->getIcons()) {
            TARVO_KidsControlButton2* button = tarvo_detail::createStoreButton(*icon, defaultStore, side, 0);
            // A button that cannot be made takes no column, so the row closes up without a hole.
            if (button == nullptr) continue;
            button->setUserData(const_cast<Icon*>(icon));
            button->setSelectorPressed(this, eng::selector(&TARVO_Store_GridScrollViewLayer::pressedButton),
                                       true);
            const eng::Size picture = button->getContentSize();
            button->setScale(side / picture.width);
            float buttonHeight = button->getBoundingBox().size.height;
            button->setPosition(gap / 2 + border + side / 2 + (gap + side) * static_cast<float>(column),
                                height + buttonHeight / 2);
            std::string title =
                tarvo_detail::shortenedTitle(icon->getDataTitle(), kLongestTitle, kShortTitle);
            // The label shares the button's scale, so its size follows the picture: 70 on one 600
            // wide looks like 35 on one 300 wide.
            if (TARVO_LabelTTF* label = tarvo_detail::addStoreTitle(
                    button, title, kTitleSize * picture.width / kTitleReferenceWidth,
                    picture.width + gap / button->getScale())) {
                label->setPosition(picture.width / 2, -kTitleDrop * picture.height);
            }
            getContainer()->addChild(button);
            _images.push_back(button);
            _placed.push_back(button);
            rowHeight = std::max(rowHeight, buttonHeight);
            if (++column == _objectsCol) {
                height += gap + rowHeight;
                column = 0;
                rowHeight = 0;
            }
        }
        if (column > 0) height += gap + rowHeight;
    }
    // With a total height of 500, a centre at 100 moves to 400. Labels are children of the placed
    // nodes and move with them.
    for (eng::Node* node : _placed) node->setPositionY(height - node->getPositionY());
    setContentSize(eng::Size(width, height));
    setContentOffset(minContainerOffset());
}

void TARVO_Store_GridScrollViewLayer::pressedButton(eng::Ref* sender) {
    _pressedButton = dynamic_cast<TARVO_KidsControlButton2*>(sender);
}

bool TARVO_Store_GridScrollViewLayer::onTouchBegan(eng::Touch* touch, eng::Event* event) {
    if (!eng::ScrollView::onTouchBegan(touch, event)) return false;
    _touchStart = touch->getLocation();
    _dragged = false;
    return true;
}

void TARVO_Store_GridScrollViewLayer::onTouchMoved(eng::Touch* touch, eng::Event* event) {
    eng::ScrollView::onTouchMoved(touch, event);
    // Only the vertical distance from the start counts: in a view 900 high it must exceed 90.
    // Coming back does not undo the drag, and the flag outlives the touch, so a release handler
    // can still read it.
    if (std::fabs(touch->getLocation().y - _touchStart.y) <= getViewSize().height * kDragShare) return;
    _dragged = true;
    if (_pressedButton != nullptr) {
        _pressedButton->disablePropagateEvent(nullptr);
        _pressedButton = nullptr;
    }
}

void TARVO_Store_GridScrollViewLayer::onTouchEnded(eng::Touch* touch, eng::Event* event) {
    eng::ScrollView::onTouchEnded(touch, event);
    _pressedButton = nullptr;
}

void TARVO_Store_GridScrollViewLayer::onTouchCancelled(eng::Touch* touch, eng::Event* event) {
    eng::ScrollView::onTouchCancelled(touch, event);
    _pressedButton = nullptr;
}
