#pragma once
// The platform's debug log: "D/TAG: message" lines on stderr, written only once switched on (--verbose).
namespace eng {

class DebugLog {
public:
    static void setEnabled(bool enabled);
    static void write(const char* tag, const char* message);
};

}  // namespace eng
