#pragma once
// The store's vertical list: section title bars and rows of app icons with their titles, scrolled by the
// finger; a drag that started on an icon cancels its press.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/widgets/ScrollView.h"

class Icon;
class TARVO_KidsControlButton2;
class TARVO_Store_Config;

class TARVO_Store_GridScrollViewLayer : public eng::ScrollView {
public:
    // A view of the rectangle's size; null when it cannot be made.
    static TARVO_Store_GridScrollViewLayer* create(const eng::Rect& rect, Direction direction);
    bool init(const eng::Rect& rect, Direction direction);

    // Replaces the content with the configuration's sections; pictures come from the assets for the
    // default store, else from the cache folder. The first row ends at the top, scrolled into view.
    void loadObjects(const TARVO_Store_Config& config, bool defaultStore);
    // The icon buttons, in document order.
    const std::vector<TARVO_KidsControlButton2*>& getImages() const { return _images; }
    // The icon a button of this grid shows.
    static const Icon* iconOf(const TARVO_KidsControlButton2* button);
    // Whether the touch now (or last) in progress moved far enough to count as a drag.
    bool isDragged() const { return _dragged; }

    // Remembers the icon under the finger.
    void pressedButton(eng::Ref* sender);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    // Icons per row: 5 on a landscape window, else 4 when the window is near square, 3 otherwise.
    int getObjectsCol() const { return _objectsCol; }
    void setObjectsCol(int columns) { _objectsCol = columns; }
    // Share of the view's width around the grid.
    float getPercBordoEst() const { return _percBordoEst; }
    void setPercBordoEst(float share) { _percBordoEst = share; }
    // Share of a cell between two icons.
    float getPercBordoInt() const { return _percBordoInt; }
    void setPercBordoInt(float share) { _percBordoInt = share; }
    // Share of the view's height a section title bar takes.
    float getPercSectionTitle() const { return _percSectionTitle; }
    void setPercSectionTitle(float share) { _percSectionTitle = share; }

private:
    TARVO_Store_GridScrollViewLayer() = default;
    // Adds the section's title bar at the running height; the node to flip.
    eng::Node* addSectionTitle(const std::string& title, float border, float& height);

    eng::Rect _rect;
    std::vector<TARVO_KidsControlButton2*> _images;
    std::vector<eng::Node*> _placed;  // every node laid out from the bottom, flipped at the end
    TARVO_KidsControlButton2* _pressedButton = nullptr;
    eng::Vec2 _touchStart;
    bool _dragged = false;
    int _objectsCol = 5;
    float _percBordoEst = 0.025f;
    float _percBordoInt = 0.2f;
    float _percSectionTitle = 0.1f;
};
