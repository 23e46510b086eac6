#pragma once
// The fields every app the store advertises carries, banner or icon alike.
#include <string>

namespace tarvo_detail {

class StoreItem {
public:
    virtual ~StoreItem() = default;

    virtual int getDataId() const { return _dataId; }
    virtual void setDataId(int id) { _dataId = id; }
    // The package identifier of the advertised app.
    virtual const std::string& getDataName() const { return _dataName; }
    virtual void setDataName(const std::string& name) { _dataName = name; }
    // The picture link; its last path segment names the picture file.
    virtual const std::string& getDataImageUrl() const { return _dataImageUrl; }
    virtual void setDataImageUrl(const std::string& url) { _dataImageUrl = url; }
    // The store identifier or, for a web link, the address to open.
    virtual const std::string& getDataUrl() const { return _dataUrl; }
    virtual void setDataUrl(const std::string& url) { _dataUrl = url; }
    virtual bool getDataIsLink() const { return _dataIsLink; }
    virtual void setDataIsLink(bool isLink) { _dataIsLink = isLink; }
    virtual const std::string& getDataTitle() const { return _dataTitle; }
    virtual void setDataTitle(const std::string& title) { _dataTitle = title; }

private:
    int _dataId = 0;
    std::string _dataName;
    std::string _dataImageUrl;
    std::string _dataUrl;
    bool _dataIsLink = false;
    std::string _dataTitle;
};

}  // namespace tarvo_detail
