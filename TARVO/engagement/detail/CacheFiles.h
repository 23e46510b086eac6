#pragma once
// Names and writes of the downloaded files: server-chosen names kept inside their folder, whole files only.
#include <string>

namespace eng {
class Image;
}  // namespace eng

namespace tarvo_detail {

// name + the link's extension from its last "." (dot included); empty when the link has no ".".
std::string nameWithExtensionOf(const std::string& name, const std::string& link);
// The text after the last "/" or "\"; empty when that is empty, "." or "..", or holds a control character,
// so the result joined to a folder always names a file inside it.
std::string plainFileName(const std::string& name);
// True for an http(s) address or a store address: the only links from the server that are opened.
bool isOpenableLink(const std::string& link);
// Saves the picture as folder + name (format by the name's extension) through a temporary file of its own,
// renamed into place, so no reader sees half a picture and two writers never mix. False when not saved.
bool savePictureAtomically(const eng::Image& image, const std::string& folder, const std::string& name);
// Removes the temporaries of savePictureAtomically left in the folder by runs that have ended (killed while
// saving); those of a process still running are kept.
void removeAbandonedPictureParts(const std::string& folder);

}  // namespace tarvo_detail
