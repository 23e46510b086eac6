/*
 * Builds a promotion banner and settles at construction which of its two pictures names the cached
 * file. Later link changes or a turned window leave that name alone; only setFileName alters it.
 */
#include "TARVO/engagement/TARVO_Banner.h"

#include "TARVO/engagement/detail/CacheFiles.h"
#include "engine/time/Director.h"

namespace {

// A square window counts as portrait, since the comparison is strict.
bool windowIsLandscape() {
    const eng::Size& window = eng::Director::getInstance()->getWinSize();
    return window.width > window.height;
}

}  // namespace

// The file name is built from the parameters, not the members: _fileName is declared before the
// link members, which are not yet constructed at that point. In a 1280x720 window, "fox" with a
// landscape link ending in ".png" gives "fox_banner.png".
TARVO_Banner::TARVO_Banner(int idObj, const std::string& name, const std::string& linkImageLandscape,
                           const std::string& linkImagePortrait, const std::string& linkAndroid,
                           const std::string& linkIos, const std::string& linkAmazon, int repeatTime,
                           bool exclusive, bool discount)
    : _idObj(idObj),
      _name(name),
      _fileName(tarvo_detail::nameWithExtensionOf(
          name + "_banner", windowIsLandscape() ? linkImageLandscape : linkImagePortrait)),
      _linkImageLandscape(linkImageLandscape),
      _linkImagePortrait(linkImagePortrait),
      _linkAndroid(linkAndroid),
      _linkIos(linkIos),
      _linkAmazon(linkAmazon),
      _repeatTime(repeatTime),
      _exclusive(exclusive),
      _discount(discount) {}
