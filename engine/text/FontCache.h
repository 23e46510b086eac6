#pragma once
// Keeps each TrueType face open once per file, face index and pixel size, for every label to share.
#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class FontCache {
public:
    static FontCache* getInstance();

    // The face at that index of the font file (an absolute path), opened on first use; null when it cannot be.
    TTF_Font* getFont(const std::string& path, int faceIndex, int pixelSize);

private:
    FontCache() = default;
    ~FontCache();

    std::map<std::tuple<std::string, int, int>, TTF_Font*> _fonts;
};

}  // namespace eng
