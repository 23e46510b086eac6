#pragma once
// How a Stickers level is played: each piece once into its silhouette, or copies placed anywhere.
#include <cstdint>

enum stickerMode : int32_t {
    STICKER_MODE_ALBUM = 0,
    STICKER_MODE_FREE = 1,
};
