#pragma once
// The secure store kept by the Java side: each operation is one call of the Java class's static method
// of the same name; nothing is cached here and no value enters the engine store.
#include <string>

#include "TARVO/frame/TARVO_UserDefault.h"
#include "jni/JavaClass.h"
#include "jni/NativeUtilsUserDefaultMethods.h"

// A call that cannot reach Java gives the default the caller passed (or "", false and 0).
class TARVO_UserDefaultANDROID : public TARVO_UserDefault {
public:
    // javaClass is the Java class called; tests name a missing one.
    explicit TARVO_UserDefaultANDROID(std::string javaClass = jni::NativeUtilsUserDefaultMethods::kClassName);

    void removeEncryptedKey(const std::string& key) override;
    void setEncryptedStringForKey(const std::string& key, const std::string& value) override;
    std::string getEncryptedStringForKey(const std::string& key) override;
    std::string getEncryptedStringForKey(const std::string& key, const std::string& defaultValue) override;
    void setEncryptedBoolForKey(const std::string& key, bool value) override;
    bool getEncryptedBoolForKey(const std::string& key) override;
    bool getEncryptedBoolForKey(const std::string& key, bool defaultValue) override;
    void setEncryptedIntegerForKey(const std::string& key, int value) override;
    int getEncryptedIntegerForKey(const std::string& key) override;
    int getEncryptedIntegerForKey(const std::string& key, int defaultValue) override;

private:
    jni::JavaClass _java;
};
