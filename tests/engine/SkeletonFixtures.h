#pragma once
// A small skeleton, its atlas and page picture, written by the tests into a folder of their own.
#include <string>

namespace testing_support {

// Page "parts.png", 16 x 8: region "red" is its solid red left half, region "blue" its solid blue right half.
extern const char* const kPartsAtlas;

// Bones root -> arm (x 50, turned 90 degrees, so it points up) -> hand (x 40 along the arm); slot "body"
// shows a 20 x 20 red square on the root, slot "tip" a 10 x 10 blue square on the hand. Its animation
// "animation" lasts 1 s and moves the hand 20 further along the arm.
extern const char* const kArmSkeleton;

// Writes "skeleton.json", "parts.atlas" and (unless told not to) "parts.png" into a fresh folder for the
// running test, makes it the only asset folder and returns it.
std::string writeSkeletonFiles(const std::string& json, const std::string& atlas, bool writePicture = true);

// The text with its first `from` replaced by `to`; fails the test when `from` is absent.
std::string replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace testing_support
