#pragma once
// The more-games store document: carousel banners and sections of app icons, as the panel shows them.
#include <string>
#include <vector>

#include "TARVO/engagement/detail/StoreItem.h"

// One carousel banner.
class Banner : public tarvo_detail::StoreItem {};
// One app icon of a section.
class Icon : public tarvo_detail::StoreItem {};

// A titled group of icons; owns them.
class Section {
public:
    Section() = default;
    Section(const Section&) = delete;
    Section& operator=(const Section&) = delete;
    virtual ~Section();

    virtual int getDataId() const { return _dataId; }
    virtual void setDataId(int id) { _dataId = id; }
    virtual const std::string& getDataTitle() const { return _dataTitle; }
    virtual void setDataTitle(const std::string& title) { _dataTitle = title; }
    // In document order.
    const std::vector<Icon*>& getIcons() const { return _icons; }
    void addIcon(Icon* icon) { _icons.push_back(icon); }

private:
    int _dataId = 0;
    std::string _dataTitle;
    std::vector<Icon*> _icons;
};

// Reads a store document, the downloaded one or the copy among the assets, and keeps what can be shown.
// It touches nothing but the file, so the download workers may use it too.
class TARVO_Store_Config {
public:
    // Files larger than this are not read.
    static constexpr long kMaxFileBytes = 4L << 20;

    // Items that name ownPackageIdentifier (this app) are never kept.
    explicit TARVO_Store_Config(std::string ownPackageIdentifier);
    TARVO_Store_Config(const TARVO_Store_Config&) = delete;
    TARVO_Store_Config& operator=(const TARVO_Store_Config&) = delete;
    virtual ~TARVO_Store_Config();

    // The file of a picture link: its last path segment; empty when that is no plain file name
    // (empty, "." or "..", holding ".." or a backslash, or a control character).
    static std::string pictureFileName(const std::string& imageUrl);

    // Replaces the contents with the file's; false when it cannot be read or is not well-formed XML.
    // An item is kept when it has a link and a picture with a plain file name and is not this app; a
    // section when at least one of its icons is kept.
    bool deserialize(const std::string& path);

    // The document's version number, as text.
    virtual const std::string& getDataCheck() const { return _dataCheck; }
    virtual void setDataCheck(const std::string& check) { _dataCheck = check; }
    const std::vector<Banner*>& getBanners() const { return _banners; }
    const std::vector<Section*>& getSections() const { return _sections; }

private:
    void clear();

    std::string _ownPackageIdentifier;
    std::string _dataCheck;
    std::vector<Banner*> _banners;
    std::vector<Section*> _sections;
};
