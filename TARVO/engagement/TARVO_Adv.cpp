/*
 * Builds an ad record from its arguments and derives the local picture name once, from the ad name
 * and the image link; later setter calls do not derive it again.
 */
#include "TARVO/engagement/TARVO_Adv.h"

#include "TARVO/engagement/detail/CacheFiles.h"

TARVO_Adv::TARVO_Adv(int idObj, const std::string& name, const std::string& linkImage,
                     const std::string& linkAndroid, const std::string& linkIos,
                     const std::string& linkAmazon, int displayTime)
    : _idObj(idObj),
      _name(name),
      _fileName(tarvo_detail::nameWithExtensionOf(name, linkImage)),
      _linkImage(linkImage),
      _linkAndroid(linkAndroid),
      _linkIos(linkIos),
      _linkAmazon(linkAmazon),
      _displayTime(displayTime) {}
