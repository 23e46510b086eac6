/*
 * Holds the data of one ad as a plain mutable record. The constructor fills each field and derives
 * the file name; after that every setter changes its own field alone. The manager relies on this
 * when it replaces the derived file name while building its list.
 */
#pragma once
// One house ad of the more-games button: the advertised app, its picture and its links.
#include <string>

class TARVO_Adv {
public:
    // The file name is the name followed by the image link's extension (dot included); none without a ".".
    TARVO_Adv(int idObj, const std::string& name, const std::string& linkImage,
              const std::string& linkAndroid, const std::string& linkIos, const std::string& linkAmazon,
              int displayTime);
    virtual ~TARVO_Adv() = default;

    virtual int getIdObj() const { return _idObj; }
    virtual void setIdObj(int idObj) { _idObj = idObj; }
    virtual const std::string& getName() const { return _name; }
    // Changing the name or the image link leaves the file name as it was, so a caller that needs
    // them to match must set both.
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getFileName() const { return _fileName; }
    virtual void setFileName(const std::string& fileName) { _fileName = fileName; }
    virtual const std::string& getLinkImage() const { return _linkImage; }
    virtual void setLinkImage(const std::string& link) { _linkImage = link; }
    virtual const std::string& getLinkAndroid() const { return _linkAndroid; }
    virtual void setLinkAndroid(const std::string& link) { _linkAndroid = link; }
    virtual const std::string& getLinkIos() const { return _linkIos; }
    virtual void setLinkIos(const std::string& link) { _linkIos = link; }
    virtual const std::string& getLinkAmazon() const { return _linkAmazon; }
    virtual void setLinkAmazon(const std::string& link) { _linkAmazon = link; }
    virtual int getDisplayTime() const { return _displayTime; }
    virtual void setDisplayTime(int displayTime) { _displayTime = displayTime; }

private:
    int _idObj;
    std::string _name;
    std::string _fileName;
    // The constructor initialises all four links, so these defaults never survive it. The text
    // "null" can still arrive as an argument, and the manager's list building treats it as a
    // missing link.
    std::string _linkImage = "null";
    std::string _linkAndroid = "null";
    std::string _linkIos = "null";
    std::string _linkAmazon = "null";
    int _displayTime;
};
