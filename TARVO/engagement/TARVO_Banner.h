#pragma once
// One promotion banner of the popup scheduler: the advertised app, its pictures, links and showing rules.
#include <string>

class TARVO_Banner {
public:
    // The file name is name + "_banner" + the extension (dot included) of the landscape link when the window
    // is wider than tall, else of the portrait link; none without a ".".
    TARVO_Banner(int idObj, const std::string& name, const std::string& linkImageLandscape,
                 const std::string& linkImagePortrait, const std::string& linkAndroid,
                 const std::string& linkIos, const std::string& linkAmazon, int repeatTime, bool exclusive,
                 bool discount);
    virtual ~TARVO_Banner() = default;

    virtual int getIdObj() const { return _idObj; }
    virtual void setIdObj(int idObj) { _idObj = idObj; }
    virtual const std::string& getName() const { return _name; }
    virtual void setName(const std::string& name) { _name = name; }
    virtual const std::string& getFileName() const { return _fileName; }
    virtual void setFileName(const std::string& fileName) { _fileName = fileName; }
    virtual const std::string& getLinkImageLandscape() const { return _linkImageLandscape; }
    virtual void setLinkImageLandscape(const std::string& link) { _linkImageLandscape = link; }
    virtual const std::string& getLinkImagePortrait() const { return _linkImagePortrait; }
    virtual void setLinkImagePortrait(const std::string& link) { _linkImagePortrait = link; }
    virtual const std::string& getLinkAndroid() const { return _linkAndroid; }
    virtual void setLinkAndroid(const std::string& link) { _linkAndroid = link; }
    virtual const std::string& getLinkIos() const { return _linkIos; }
    virtual void setLinkIos(const std::string& link) { _linkIos = link; }
    virtual const std::string& getLinkAmazon() const { return _linkAmazon; }
    virtual void setLinkAmazon(const std::string& link) { _linkAmazon = link; }
    // Hours before the banner may be shown again; 0 shows it once.
    virtual int getRepeatTime() const { return _repeatTime; }
    virtual void setRepeatTime(int hours) { _repeatTime = hours; }
    virtual bool getExclusive() const { return _exclusive; }
    virtual void setExclusive(bool exclusive) { _exclusive = exclusive; }
    virtual bool getDiscount() const { return _discount; }
    virtual void setDiscount(bool discount) { _discount = discount; }

private:
    int _idObj;
    std::string _name;
    std::string _fileName;
    std::string _linkImageLandscape = "null";
    std::string _linkImagePortrait = "null";
    std::string _linkAndroid = "null";
    std::string _linkIos = "null";
    std::string _linkAmazon = "null";
    int _repeatTime;
    bool _exclusive;
    bool _discount;
};
