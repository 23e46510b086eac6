/*
 * Turns a store item into a button with its picture, and puts a title on it that is cut to fit.
 * The picture goes into the texture cache first, under the budget of DrawnPicture.h, and the
 * button is then created from the same path. Titles can be shortened twice, by character count in
 * shortenedTitle and by measured width in addStoreTitle.
 */
#include "TARVO/engagement/detail/StorePicture.h"

#include "TARVO/engagement/TARVO_Store_Config.h"
#include "TARVO/engagement/detail/DrawnPicture.h"
#include "TARVO/frame/TARVO_UserDefaultKeys.h"
#include "TARVO/gate/TARVO_KidsControlButton2.h"
#include "TARVO/touch/TARVO_LabelTTF.h"
#include "engine/resources/FileUtils.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/text/Utf8.h"

namespace tarvo_detail {

namespace {

constexpr int kNoPressEffect = 3;
constexpr size_t kShortenStep = 4;
constexpr char kEllipsis[] = "...";

}  // namespace

std::string storePicturePath(const StoreItem& item, bool defaultStore) {
    std::string name = TARVO_Store_Config::pictureFileName(item.getDataImageUrl());
    if (name.empty()) return name;
    return defaultStore ? name : eng::FileUtils::getInstance()->getCachePath() + name;
}

TARVO_KidsControlButton2* createStoreButton(const StoreItem& item, bool defaultStore, float drawnWidth,
                                            float drawnHeight) {
    std::string path = storePicturePath(item, defaultStore);
    const Cached cached =
        path.empty() ? Cached::Unreadable : cacheDrawnPicture(path, DrawnAt::fitting(drawnWidth, drawnHeight));
    // Leaves before the reset below: the picture was readable and only lacked room, so fetching
    // the store again would not help.
    if (cached == Cached::OverBudget) return nullptr;
    TARVO_KidsControlButton2* button =
        cached == Cached::Yes ? TARVO_KidsControlButton2::create(path.c_str(), nullptr, nullptr) : nullptr;
    if (button == nullptr) {
        eng::KeyValueStore::shared().setIntegerForKey(DATACHECK_FILE_STORE, 0);
        eng::KeyValueStore::shared().flush();
        return nullptr;
    }
    button->setEnableSemplifiedKidsControl(true);
    button->setEffect(kNoPressEffect);
    button->setNotPassThrough(false);
    return button;
}

std::string shortenedTitle(const std::string& title, size_t longest, size_t keep) {
    // Counts characters, not bytes: with longest 12 and keep 10, a title of 12 stays whole and one
    // of 13 becomes 10 plus the dots.
    if (eng::utf8::length(title) <= longest) return title;
    return eng::utf8::truncate(title, keep) + kEllipsis;
}

TARVO_LabelTTF* addStoreTitle(TARVO_Button* button, const std::string& title, float size, float maxWidth) {
    TARVO_LabelTTF* label = TARVO_LabelTTF::create(title, kFontTrebuchet, size, false);
    if (label == nullptr) return nullptr;
    label->setColor(eng::Color3B(0, 0, 0));
    const std::string ellipsis = kEllipsis;
    // A title that already ends in dots, as shortenedTitle may leave it, gives them up here, so
    // cutting further does not add a second set.
    bool shortened = title.size() >= ellipsis.size() && title.compare(title.size() - 3, 3, ellipsis) == 0;
    std::string body = shortened ? title.substr(0, title.size() - ellipsis.size()) : title;
    // A body of 13 characters goes to 9, 5 and then 1. At 4 or fewer the loop stops, so some text
    // remains even if the label is still wider than maxWidth.
    while (label->getContentSize().width > maxWidth && eng::utf8::length(body) > kShortenStep) {
        body = eng::utf8::truncate(body, eng::utf8::length(body) - kShortenStep);
        label->setString(body + ellipsis);
    }
    label->setAnchorPoint(eng::Vec2(0.5f, 1));
    button->addChild(label);
    return label;
}

}  // namespace tarvo_detail
