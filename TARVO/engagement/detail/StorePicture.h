#pragma once
// Where the store finds an item's picture, and the title that fits under it.
#include <string>

class TARVO_Button;
class TARVO_KidsControlButton2;
class TARVO_LabelTTF;

namespace tarvo_detail {

class StoreItem;

// The picture of a downloaded store lies in the cache folder, that of the default store among the assets;
// either way under the plain file name of its link only.
std::string storePicturePath(const StoreItem& item, bool defaultStore);

// A button of the item's picture, as the store's grid and carousel show them, drawn drawnWidth wide or
// drawnHeight high (the other 0): the picture is decoded no larger than needed for that. Null when the
// picture cannot be loaded, which also marks the cached store as to be fetched again, and when it does not
// fit in what is left of the downloaded pictures' budget (DrawnPicture.h).
TARVO_KidsControlButton2* createStoreButton(const StoreItem& item, bool defaultStore, float drawnWidth,
                                            float drawnHeight);
// The text cut to its first `keep` characters and "..." when it has more than `longest`.
std::string shortenedTitle(const std::string& title, size_t longest, size_t keep);
// A black title label (anchor (0.5, 1)) on the button, shortened by 4 characters at a time while wider
// than maxWidth; the caller places it. Null when the font is missing.
TARVO_LabelTTF* addStoreTitle(TARVO_Button* button, const std::string& title, float size, float maxWidth);

}  // namespace tarvo_detail
