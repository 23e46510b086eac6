/*
 * Turns the text of a strings file into key and text pairs, one per line. The content is split
 * into lines, lines without an equals sign or with a comment marker are passed over, and both
 * halves are stripped of blanks, quotes and the closing semicolon. Pairs keep the file's order,
 * and a repeated key stays in the list.
 */
#include "tests/assets/StringsFile.h"

namespace asset_checks {
namespace {

std::string trimSpaces(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::string stripLeading(std::string text, char c) {
    // If the text is nothing but c, the search gives npos and min turns that into the full length,
    // leaving an empty string.
    return text.erase(0, std::min(text.size(), text.find_first_not_of(c)));
}

std::string stripTrailing(std::string text, char c) {
    const std::size_t last = text.find_last_not_of(c);
    return last == std::string::npos ? "" : text.substr(0, last + 1);
}

std::string expandLineBreaks(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Looks for a backslash followed by the letter n, two characters in the file; a backslash
        // at the very end is kept.
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

bool hasCommentMarker(const std::string& line) {
    // A marker counts anywhere, even inside quoted text, and the parser then skips the whole line.
    return line.find("//") != std::string::npos || line.find("/*") != std::string::npos ||
           line.find("*/") != std::string::npos;
}

std::vector<std::string> splitLines(const std::string& content) {
    std::vector<std::string> lines;
    const std::string text = content.substr(0, content.find('\0'));
    std::size_t start = 0;
    // The <= lets a final newline yield one last empty line: "a\n" gives "a" and "".
    while (start <= text.size()) {
        const std::size_t end = text.find('\n', start);
        lines.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return lines;
}

std::vector<StringsPair> parseStringsFile(const std::string& content) {
    std::vector<StringsPair> pairs;
    for (const std::string& line : splitLines(content)) {
        const std::size_t equals = line.find('=');
        if (line.empty() || hasCommentMarker(line) || equals == std::string::npos)
            continue;
        // The character just before "=" is dropped: normally the space of the key = text form.
        const std::string rawKey = equals == 0 ? line : line.substr(0, equals - 1);
        const std::string key = stripTrailing(stripLeading(trimSpaces(rawKey), '"'), '"');
        std::string text = stripLeading(trimSpaces(line.substr(equals + 1)), '"');
        // The semicolon must go first, as it stands outside the quote: Hi"; becomes Hi" and then
        // Hi.
        text = stripTrailing(stripTrailing(text, ';'), '"');
        pairs.emplace_back(key, expandLineBreaks(text));
    }
    return pairs;
}

}  // namespace asset_checks
