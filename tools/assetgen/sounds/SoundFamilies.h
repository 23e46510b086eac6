#pragma once
// The families of sounds the app plays; each appends its recipes to the list.
#include <string>
#include <vector>

#include "tools/assetgen/sounds/SoundRecipe.h"

namespace assetgen {

// Button clicks, the switch, curtain and menu swooshes, the panel bongo.
void addInterfaceEffects(std::vector<SoundRecipe>& recipes);
// Game feedback: paint squishes, right and wrong, memory, cards, stickers, bubbles, applause.
void addGameEffects(std::vector<SoundRecipe>& recipes);
// The music game's seven xylophone bars and three percussion pads (WAV).
void addMusicInstruments(std::vector<SoundRecipe>& recipes);
// The logo jingle and the looping main theme.
void addTunes(std::vector<SoundRecipe>& recipes);
// One sound per sticker sound name; the name's words choose its character.
void addStickerSounds(const std::vector<std::string>& soundNames, std::vector<SoundRecipe>& recipes);

}  // namespace assetgen
