#pragma once
// Typed settings kept by key in one XML file, rewritten atomically on flush.
#include <map>
#include <string>

namespace eng {

// Values are kept as text; a get whose stored text does not read as the asked type returns the default.
// Strings cannot hold NUL bytes. A file that cannot be read (or is no regular file) is renamed to
// "<file>.bad-<n>", numbered after the earlier ones of which the newest few are kept, and the store starts
// empty; when even that rename fails, flush() refuses to write over the file.
class KeyValueStore {
public:
    // The process-wide store; it keeps nothing on disk until setSharedFilePath() names its file.
    static KeyValueStore& shared();
    // Replaces the shared store by one loaded from filePath (called once at start-up).
    static void setSharedFilePath(const std::string& filePath);

    // Loads filePath; a missing file gives an empty store. An empty path gives a store that never saves.
    explicit KeyValueStore(std::string filePath = {});

    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = {}) const;

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    // Writes every value to the file (temporary file, fsync, rename), unless the file holds them already as
    // they are (read from it or written since, nothing set to another value, and the file itself untouched);
    // false when they are not there.
    // The first failure of a store is told on stderr in one line, with the file and the reason.
    bool flush();

    const std::string& getFilePath() const { return _filePath; }
    // Where an unreadable file found at load was moved to; empty when none was.
    const std::string& getSetAsidePath() const { return _setAsidePath; }

private:
    const std::string* findText(const std::string& key) const;
    void setText(const std::string& key, std::string text);
    void load();

    std::string _filePath;
    std::string _setAsidePath;
    std::map<std::string, std::string> _values;
    // Why flush() must not write over the file; empty when it may.
    std::string _saveRefusal;
    bool _saveFailureReported = false;
    // The file as it was when it last held every value (read or written since, nothing changed); empty when
    // there is no such file.
    std::string _savedStamp;
};

}  // namespace eng
