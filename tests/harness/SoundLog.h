#pragma once
// Names every effect the audio wrapper starts, in start order: each one's end reports its file (the wrapper
// itself keeps no record of what played).
#include <map>
#include <set>
#include <string>
#include <vector>

#include "TARVO/frame/TARVO_AudioEngine.h"
#include "engine/audio/AudioEngine.h"

namespace testing_support {

class SoundLog {
public:
    SoundLog() { collect(false); }

    // Picks up the effects the wrapper listed since the last call; call it right after each event.
    void collect() { collect(true); }
    // Plays only the sound (no frames) until each picked-up effect has ended; their file names in start order.
    std::vector<std::string> take() {
        // 100 s of sound: the longest effect (a game's applause) ends well within it.
        for (int step = 0; step < 2000 && _names.size() < _order.size(); ++step) {
            eng::AudioEngine::shared().update(0.05f);
        }
        std::vector<std::string> played;
        for (int id : _order) played.push_back(_names.count(id) ? _names[id] : "(did not end)");
        _order.clear();
        _names.clear();
        return played;
    }

private:
    void collect(bool record) {
        for (int id : TARVO_AudioEngine::sharedInstance()->getEffectIds()) {
            if (!_seen.insert(id).second || !record) continue;
            _order.push_back(id);
            eng::AudioEngine::shared().setFinishCallback(id, [this](int finished, const std::string& path) {
                _names[finished] = path.substr(path.find_last_of('/') + 1);
                TARVO_AudioEngine::sharedInstance()->removeIdFromList(finished);
            });
        }
    }

    std::set<int> _seen;
    std::vector<int> _order;
    std::map<int, std::string> _names;
};

}  // namespace testing_support
